#pragma once

// A main window laid out at 120 dpi, shown and active, or only the parts of it
// a test is about (MainWindowParts), with the error boxes it would show
// recorded instead, and the input helpers the window tests share.

#include "MainWindowParts.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/Application.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"

#include <array>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>

namespace velumo
{

// The six elements of the sample page and what a click on each tells.
inline constexpr std::array<const char *, 6> SampleElements{"samplePage",       "plainTextSample",
                                                            "normalLinkSample", "visitedLinkSample",
                                                            "activeLinkSample", "hoverLinkSample"};
inline const QString SampleStatusTexts[] = {
    QStringLiteral("Changes \"BGCOLOR\" or \"background-color\" property"),
    QStringLiteral("Changes plain text color (\"TEXT\" or \"color\")"),
    QStringLiteral("Changes \"LINK\" or \"A:LINK\" color property"),
    QStringLiteral("Changes \"VLINK\" or \"A:VISITED\" color property"),
    QStringLiteral("Changes \"ALINK\" or \"A:ACTIVE\" color property"),
    QStringLiteral("Changes \"A:HOVER\" color property"),
};

class MainWindowFixture
{
protected:
    // Once per test program: what the program entry sets before any window.
    static void initApplication()
    {
        QLocale::setDefault(QLocale::c());
        setUpProgram();
        Application::installWindowIcon();
        // The desktop's palette, as the test's variant names it: a dark one
        // where VELUMO_TEST_PALETTE is "dark", the style's own otherwise.
        if (qEnvironmentVariable("VELUMO_TEST_PALETTE") == QLatin1String("dark"))
            QApplication::setPalette(darkPalette());
    }

    // A dark desktop palette of the common kind: light text on dark grey.
    static QPalette darkPalette()
    {
        QPalette dark(QColor(0x30, 0x30, 0x30));
        const struct {
            QPalette::ColorRole role;
            QColor color;
        } roles[] = {{QPalette::Window, QColor(0x30, 0x30, 0x30)},
                     {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
                     {QPalette::Base, QColor(0x24, 0x24, 0x24)},
                     {QPalette::AlternateBase, QColor(0x2C, 0x2C, 0x2C)},
                     {QPalette::Text, QColor(0xEE, 0xEE, 0xEE)},
                     {QPalette::Button, QColor(0x3A, 0x3A, 0x3A)},
                     {QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE)},
                     {QPalette::Highlight, QColor(0x35, 0x84, 0xE4)},
                     {QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF)},
                     {QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24)},
                     {QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEE)},
                     {QPalette::Link, QColor(0x78, 0xAE, 0xED)}};
        for (const auto &entry : roles)
            dark.setColor(entry.role, entry.color);
        return dark;
    }

    // Returns whether the window became active.
    [[nodiscard]] bool openWindow()
    {
        errors_.clear();
        setErrorReporter([this](const QString &message) { errors_ << message; });
        window_ = std::make_unique<MainWindow>(120.0);
        return showAndActivate(window_.get());
    }

    // The controls in a window of their own with only the given parts; returns
    // whether that window became active.
    [[nodiscard]] bool openParts(const MainWindowParts::Parts &parts)
    {
        errors_.clear();
        setErrorReporter([this](const QString &message) { errors_ << message; });
        parts_ = std::make_unique<MainWindowParts>(parts);
        return showAndActivate(parts_.get());
    }

    void closeWindow()
    {
        shown_ = nullptr;
        window_.reset();
        parts_.reset();
        setErrorReporter({});
    }

    // The window that was opened: the main window or the parts.
    QWidget *shownWindow() const { return shown_; }

    template <class T> T *get(const char *name) const
    {
        auto *control = shown_->findChild<T *>(QLatin1String(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }

    Color swatch() const { return get<Label>("swatch")->color().value_or(-1); }

    // Replaces the whole text of a field by typing, as a user would; an empty
    // text deletes it.
    void typeOver(const char *field, const QString &text)
    {
        auto *edit = get<QLineEdit>(field);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(edit, c.toLatin1());
            } else {
                sendText(edit, QString(c));
            }
        }
    }

    // Replaces the whole text of a field in one change: pasting, or deleting.
    void pasteOver(const char *field, const QString &text)
    {
        auto *edit = get<QLineEdit>(field);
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
    void mix(int red, int green, int blue)
    {
        typeOver("redField", QString::number(red));
        typeOver("greenField", QString::number(green));
        typeOver("blueField", QString::number(blue));
        QCOMPARE(get<QLineEdit>("redField")->text(), QString::number(red));
        QCOMPARE(swatch(), red | green << 8 | blue << 16);
    }

    // Types text that QTest cannot: QTest types ASCII only, and a key event with
    // text is what an input method sends.
    static void sendText(QWidget *target, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &release);
    }

    // Where a click checks an option: its circle and caption, not the blank
    // rest of its box.
    static QPoint optionClickPoint(const QRadioButton *option)
    {
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        return option->style()
            ->subElementRect(QStyle::SE_RadioButtonClickRect, &style, option)
            .center();
    }

    // The color of a sample element, in the order of SampleElements.
    Color sampleColor(std::size_t element) const
    {
        if (element == 0)
            return get<Panel>(SampleElements[0])->color().value_or(-1);
        return get<Label>(SampleElements[element])->fontColor();
    }

    std::array<Color, 6> sampleColors() const
    {
        std::array<Color, 6> colors{};
        for (std::size_t i = 0; i < colors.size(); ++i)
            colors[i] = sampleColor(i);
        return colors;
    }

    // Where the style draws a part of a scroll bar (its thumb, its arrows).
    static QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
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

    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<MainWindowParts> parts_;
    QStringList errors_;

private:
    bool showAndActivate(QWidget *window)
    {
        shown_ = window;
        window->show();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowActive(window);
    }

    QWidget *shown_ = nullptr;
};

} // namespace velumo
