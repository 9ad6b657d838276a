/*
 * Draws a small always-on-top window that enlarges the pixels around the pointer. The caller hands
 * showAt a patch of pixels, which is stored, placed beside the pointer and queued for painting;
 * paintEvent then draws frame, patch, centre outline and hex text from that stored copy. The
 * window has a fixed size computed once in the constructor, which showAt relies on to choose a
 * side.
 */
#include "ui/intake/Loupe.h"

#include "ui/intake/TakenColor.h"
#include "ui/widgets/QtColor.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace velumo
{

namespace
{
constexpr int Border = 1;
constexpr int TextMargin = 3;
} // namespace

Loupe::Loupe(QWidget *parent)
    // Bypassing the window manager keeps it where it is put, unfocused and
    // off the taskbar.
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                          Qt::WindowStaysOnTopHint),
      pixels_(Side, Side, QImage::Format_RGB32)
{
    setObjectName(QStringLiteral("loupe"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    pixels_.fill(Qt::black);
    const int textHeight = fontMetrics().height() + 2 * TextMargin;
    setFixedSize(Side * Zoom + 2 * Border, Side * Zoom + 2 * Border + textHeight);
}

void Loupe::showAt(QPoint at, const QImage &pixels)
{
    pixels_ = pixels.convertToFormat(QImage::Format_RGB32);
    QScreen *screen = QGuiApplication::screenAt(at);
    const QRect room = screen ? screen->geometry() : QRect(at, size());
    // Below right of the pointer, or on the other side where the screen ends.
    QPoint corner = at + QPoint(Gap, Gap);
    // right() is the last column inside, hence the + 1. On a screen 1920 wide starting at 0, the
    // 122 wide loupe stays right of a pointer at x 1774 (1798 + 122 = 1920) and moves left at
    // 1775.
    if (corner.x() + width() > room.right() + 1)
        corner.setX(at.x() - Gap - width());
    if (corner.y() + height() > room.bottom() + 1)
        corner.setY(at.y() - Gap - height());
    move(corner);
    if (!isVisible())
        show();
    update();
}

QRect Loupe::magnified() const
{
    return {Border, Border, Side * Zoom, Side * Zoom};
}

void Loupe::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawImage(magnified(), pixels_);

    // Black inside white, so the outline shows on any color.
    const QRect centre(Border + Radius * Zoom, Border + Radius * Zoom, Zoom, Zoom);
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one past the rectangle. The centre cell
    // covers 57 to 64, so this ring lies at 56 and 65 and the white one at 55 and 66, leaving the
    // cell itself uncovered.
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));

    painter.setPen(palette().windowText().color());
    const QRect text(0, magnified().bottom() + 1, width(), height() - magnified().bottom() - 1);
    painter.drawText(text, Qt::AlignCenter, hexText(fromQColor(centreColor())));
}

} // namespace velumo
