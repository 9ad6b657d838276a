#include "ui/Unit2.h"

#include "ui/controls/Events.h"
#include "ui/services/Scaling.h"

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

TForm2::TForm2(QWidget *parent) : TForm2(ScreenDpi(), parent) {}

TForm2::TForm2(double dpi, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{

    const TLayoutScale scale = WindowLayout(dpi);
    setFont(scale.WindowFont());
    setWindowTitle(QStringLiteral("About Velumo"));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    setFixedSize(scale.Scale(ClientSize.width()), scale.Scale(ClientSize.height()));
    const TBuiltControls controls = BuildControls(this, ControlTable(), scale);
    move(ScreenPosition);

    Button1 = controls.Get<QPushButton>("Button1");
    Button1->setDefault(true);
    ConnectEvent(Button1, TEvent::Click, this, [this] { Button1Click(); });
}

int TForm2::ShowModal()
{
    // The box is a window of its own; without a window manager to do it, nothing would give the
    // window it came from its activation back, and that window's shortcuts would stay dead.
    const QPointer<QWidget> opener = QApplication::activeWindow();
    Button1->setFocus();
    const int result = exec();
    if (opener && opener->isVisible())
        opener->activateWindow();
    return result;
}

void TForm2::Button1Click()
{
    done(mrOk);
}

void TForm2::reject()
{
    done(mrCancel);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velumo
