#include "ui/AboutBox.h"

#include "ui/layout/EventBinding.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace velumo
{

namespace
{

constexpr QSize ClientSize{327, 267};
constexpr QPoint ScreenPosition{341, 245};

} // namespace

AboutBox::AboutBox(QWidget *parent) : AboutBox(screenDpi(), parent) {}

AboutBox::AboutBox(double dpi, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{

    const LayoutScale scale = windowLayout(dpi);
    setFont(scale.windowFont());
    setWindowTitle(QStringLiteral("About Velumo"));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    setFixedSize(scale.scaled(ClientSize.width()), scale.scaled(ClientSize.height()));
    const BuiltControls controls = buildControls(this, controlTable(), scale);
    move(ScreenPosition);

    okButton_ = controls.get<QPushButton>("okButton");
    okButton_->setDefault(true);
    connectEvent(okButton_, ControlEvent::Click, this, [this] { okButtonClicked(); });
}

AboutBox::DialogResult AboutBox::showModal()
{
    // The box is a window of its own; without a window manager to do it, nothing would give the
    // window it came from its activation back, and that window's shortcuts would stay dead.
    const QPointer<QWidget> opener = QApplication::activeWindow();
    okButton_->setFocus();
    const auto result = static_cast<DialogResult>(exec());
    if (opener && opener->isVisible())
        opener->activateWindow();
    return result;
}

void AboutBox::okButtonClicked()
{
    done(static_cast<int>(DialogResult::Ok));
}

void AboutBox::reject()
{
    done(static_cast<int>(DialogResult::Cancel));
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepOnScreen(this);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velumo
