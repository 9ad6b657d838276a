#pragma once

#include "core/Color.h"
#include "ui/widgets/ClickEvents.h"
#include "ui/widgets/DisplayTransform.h"

#include <optional>

#include <QLabel>

namespace velumo
{

// A text label that reports clicks. Opaque labels fill their box with their
// own color, or with the parent's color when they have none; transparent
// ones show the parent through, but still take every click in their box.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color);

    // The fill color of an opaque label; empty means the parent's color.
    std::optional<Color> color() const { return color_; }
    void setColor(Color color);

    bool isTransparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);

    ClickEvents *clicks() const { return clicks_; }

    // Draws the font color and the fill color through the transform, and
    // again at once when it changes; fontColor() and color() are untouched.
    void setDisplayTransform(DisplayTransform transform);

private:
    Color fontColor_ = 0;
    // A label without a font color of its own keeps the system's text color.
    bool hasFontColor_ = false;
    std::optional<Color> color_;
    DisplayTransform transform_;
    ClickEvents *clicks_;
};

} // namespace velumo
