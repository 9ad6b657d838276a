#pragma once

#include "core/ColorLogic.h"
#include "ui/controls/ClickEvents.h"

#include <optional>

#include <QLabel>

namespace velumo
{

// A text label that reports clicks. Opaque labels fill their box with their
// own colour, or with the parent's colour when they have none; transparent
// ones show the parent through, but still take every click in their box.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent = nullptr);

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // The fill colour of an opaque label; empty means the parent's colour.
    std::optional<TColor> Color() const { return color_; }
    void SetColor(TColor color);

    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent);

    ClickEvents *Clicks() const { return clicks_; }

private:
    TColor fontColor_ = 0;
    std::optional<TColor> color_;
    ClickEvents *clicks_;
};

} // namespace velumo
