#pragma once

// A main window laid out at 120 dpi, shown and active, with the error boxes
// it would show recorded instead, and the input helpers the window tests share.

#include "ui/controls/Label.h"
#include "ui/services/Application.h"
#include "ui/services/ErrorBoundary.h"
#include "ui/Unit1.h"

#include <array>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace velumo
{

// The six elements of the sample page and what a click on each tells.
inline constexpr std::array<const char *, 6> SampleElements{"Panel1", "Label1", "Label2",
                                                            "Label3", "Label4", "Label5"};
inline const QString SampleStatusTexts[] = {
    QStringLiteral("Changes \"BGCOLOR\" or \"background-color\" property"),
    QStringLiteral("Changes plain text color (\"TEXT\" or \"color\")"),
    QStringLiteral("Changes \"LINK\" or \"A:LINK\" color property"),
    QStringLiteral("Changes \"VLINK\" or \"A:VISITED\" color property"),
    QStringLiteral("Changes \"ALINK\" or \"A:ACTIVE\" color property"),
    QStringLiteral("Changes \"A:HOVER\" color property"),
};

class TMainWindowFixture
{
protected:
    // Once per test program: what the program entry sets before any window.
    static void InitApplication()
    {
        QLocale::setDefault(QLocale::c());
        Application::SetTitle(QStringLiteral("Velumo 1.0"));
        Application::InstallWindowIcon();
    }

    // Returns whether the window became active.
    [[nodiscard]] bool OpenForm()
    {
        errors_.clear();
        SetErrorReporter([this](const QString &message) { errors_ << message; });
        form_ = std::make_unique<TForm1>(120.0);
        form_->show();
        QApplication::setActiveWindow(form_.get());
        return QTest::qWaitForWindowActive(form_.get());
    }

    void CloseForm()
    {
        form_.reset();
        SetErrorReporter({});
    }

    template <class T> T *Get(const char *name) const
    {
        auto *control = form_->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    TColor Swatch() const { return Get<Label>("ColorDisplay")->Color().value_or(-1); }

    // Replaces the whole text of a field by typing, as a user would; an empty
    // text deletes it.
    void TypeOver(const char *field, const QString &text)
    {
        auto *edit = Get<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                // QTest types ASCII only; a key event with text is what an input method sends.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
            }
        }
    }

    // Replaces the whole text of a field in one change: pasting, or deleting.
    void PasteOver(const char *field, const QString &text)
    {
        auto *edit = Get<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
            return;
        }
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // Types the three components into their fields.
    void Mix(int red, int green, int blue)
    {
        TypeOver("RedCh", QString::number(red));
        TypeOver("GreenCh", QString::number(green));
        TypeOver("BlueCh", QString::number(blue));
        QCOMPARE(Get<QLineEdit>("RedCh")->text(), QString::number(red));
        QCOMPARE(Swatch(), red | green << 8 | blue << 16);
    }

    // Where the style draws a part of a scroll bar (its thumb, its arrows).
    static QRect ScrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    std::unique_ptr<TForm1> form_;
    QStringList errors_;
};

} // namespace velumo
