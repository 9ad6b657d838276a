#pragma once

#include "core/ColorLogic.h"
#include "ui/widgets/ClickEvents.h"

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
    std::optional<Color> color() const { return color_; }
    void setColor(Color color);

    ClickEvents *clicks() const { return clicks_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<Color> color_;
    ClickEvents *clicks_;
};

} // namespace velumo
