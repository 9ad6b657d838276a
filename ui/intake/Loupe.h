#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace velumo
{

// The magnifier that stands beside the pointer while a color is picked: the
// pixels around the pointer enlarged, the centre one outlined, and its
// #RRGGBB below. Qt has no magnifier of the screen.
class Loupe : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Loupe)

public:
    // Pixels shown on each side of the centre one.
    static constexpr int Radius = 7;
    static constexpr int Side = 2 * Radius + 1;
    // Screen pixels of the loupe per pixel shown.
    static constexpr int Zoom = 8;
    // Between the pointer and the loupe's nearest corner.
    static constexpr int Gap = 24;

    // A window of its own above all others, owned by parent.
    explicit Loupe(QWidget *parent);

    // Shows pixels (Side by Side, the pointer's pixel in the middle) beside
    // the pointer at the global position at, on the side the screen has room.
    void showAt(QPoint at, const QImage &pixels);

    const QImage &pixels() const { return pixels_; }
    QColor centreColor() const { return pixels_.pixelColor(Radius, Radius); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect magnified() const;

    QImage pixels_;
};

} // namespace velumo
