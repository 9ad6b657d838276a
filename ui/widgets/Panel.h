#pragma once

#include "core/Color.h"
#include "ui/widgets/ClickEvents.h"
#include "ui/widgets/DisplayTransform.h"

#include <optional>

#include <QFrame>
#include <QString>

class QPainter;

namespace velumo
{

// A panel with a lowered outer and a raised inner bevel, one pixel each, that
// reports clicks on its free area and bevel. Its color shows behind its
// transparent children and fills its opaque ones that have no color.
class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);

    // Empty means the button-face color.
    std::optional<Color> color() const { return color_; }
    void setColor(Color color);

    ClickEvents *clicks() const { return clicks_; }

    // Draws the color through the transform, and again at once when it
    // changes; color() is untouched. Children that have no color of their
    // own inherit the drawn color.
    void setDisplayTransform(DisplayTransform transform);

    // A note in small type in the lower right corner, painted as part of the
    // panel, so a click on it is a click on the panel; empty shows none.
    QString cornerText() const { return cornerText_; }
    void setCornerText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawCornerText(QPainter &painter) const;

    std::optional<Color> color_;
    DisplayTransform transform_;
    QString cornerText_;
    ClickEvents *clicks_;
};

} // namespace velumo
