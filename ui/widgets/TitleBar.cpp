/*
 * Draws a title bar inside a window and keeps it in step with that window, and decides whether
 * windows need one. The bar filters the window's events: a new title goes to the label, a change
 * of activation repaints the bar in its other shade. Clicks on the buttons go straight to the
 * window's own slots, while a left press on the bar starts a move by the platform. A window that
 * uses the bar should take its flags from titleBarFlags(), which removes the platform's frame
 * under the same condition.
 */
#include "ui/widgets/TitleBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace velumo
{

namespace
{

QToolButton *titleButton(QStyle::StandardPixmap icon, const QString &name, const QString &tip,
                         QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // The parent's style is asked, so the parent must exist before the button.
    button->setIcon(parent->style()->standardIcon(icon, nullptr, parent));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRaise(true);
    // The window's keys stay with its controls.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TitleBar::TitleBar(QWidget *window, Buttons buttons, QWidget *parent)
    : QWidget(parent), window_(window), title_(new QLabel(window->windowTitle(), this)),
      close_(titleButton(QStyle::SP_TitleBarCloseButton, QStringLiteral("closeTitleButton"),
                         tr("Close"), this))
{
    setObjectName(QStringLiteral("titleBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(2);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    row->addWidget(title_, 1);
    // With CloseOnly, minimise_ stays null.
    if (buttons == Buttons::MinimiseAndClose) {
        minimise_ = titleButton(QStyle::SP_TitleBarMinButton, QStringLiteral("minimiseTitleButton"),
                                tr("Minimise"), this);
        row->addWidget(minimise_);
        connect(minimise_, &QToolButton::clicked, window_, &QWidget::showMinimized);
    }
    row->addWidget(close_);
    connect(close_, &QToolButton::clicked, window_, &QWidget::close);
    window_->installEventFilter(this);
}

QSize TitleBar::sizeHint() const
{
    // The 4 is the row's upper and lower margin, 2 each: a close button 22 high gives a bar of 26.
    return {QWidget::sizeHint().width(), close_->sizeHint().height() + 4};
}

void TitleBar::mousePressEvent(QMouseEvent *event)
{
    // A widget has no window handle until its native window exists; such a press goes to the base
    // class.
    if (event->button() == Qt::LeftButton && window_->windowHandle()) {
        window_->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const bool active = window_->isActiveWindow();
    // darker() divides the brightness by the factor over 100, so an active window's 224 becomes
    // 200; the inactive bar stays closer to the palette's color.
    painter.fillRect(rect(),
                     palette()
                         .color(active ? QPalette::Active : QPalette::Inactive, QPalette::Window)
                         .darker(active ? 112 : 104));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
}

bool TitleBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            title_->setText(window_->windowTitle());
            break;
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    // The base class returns false, so the window still handles these events itself.
    return QWidget::eventFilter(watched, event);
}

bool drawsOwnTitleBar()
{
    // Needs the application object, which sets the platform name; the match is exact.
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

Qt::WindowFlags titleBarFlags(Qt::WindowFlags decorated)
{
    if (!drawsOwnTitleBar())
        return decorated;
    // The mask keeps the window type, such as dialog, and drops every button and title hint.
    return (decorated & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
}

} // namespace velumo
