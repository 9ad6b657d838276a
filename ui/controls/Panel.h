#pragma once

#include "core/ColorLogic.h"
#include "ui/controls/ClickEvents.h"

#include <optional>

#include <QWidget>

namespace velumo
{

// A panel with a lowered outer and a raised inner bevel, one pixel each, that
// reports clicks on its free area and bevel. Its colour shows behind its
// transparent children and fills its opaque ones that have no colour.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);

    // Empty means the button-face colour.
    std::optional<TColor> Color() const { return color_; }
    void SetColor(TColor color);

    ClickEvents *Clicks() const { return clicks_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<TColor> color_;
    ClickEvents *clicks_;
};

} // namespace velumo
