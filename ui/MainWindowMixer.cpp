// The colour mixer: each slider and its field follow each other, and every
// change of a field recomposes the swatch.

#include "core/ColorLogic.h"
#include "core/CssColor.h"
#include "ui/MainWindow.h"
#include "ui/Utf8View.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollBar.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace velumo
{

void MainWindow::sliderChanged(const Channel &channel)
{
    // Runs the field's handler, nested, when the text differs.
    channel.field->setText(QString::number(channel.slider->value()));
}

void MainWindow::fieldChanged(const Channel &channel)
{
    QLineEdit *field = channel.field;
    ScrollBar *slider = channel.slider;
    const std::int32_t typed = lenientToInt(utf8View(field->text().toUtf8()));
    // The slider clamps; if it moves, its handler rewrites this field and this
    // handler runs again, nested, before going on.
    slider->setValue(typed);
    // A value past a limit the slider already stands at would otherwise stay
    // in the field and give a component more than two hex digits.
    const QString position = QString::number(slider->value());
    if ((typed < slider->minimum() || typed > slider->maximum()) && field->text() != position)
        sliderChanged(channel);
    if (takingColor_)
        return;

    const QByteArray red = channels_[0].field->text().toUtf8();
    const QByteArray green = channels_[1].field->text().toUtf8();
    const QByteArray blue = channels_[2].field->text().toUtf8();
    swatch_->setColor(mixFieldTexts(utf8View(red), utf8View(green), utf8View(blue)));
}

void MainWindow::setMixerColor(Rgb rgb)
{
    {
        const QScopedValueRollback taking(takingColor_, true);
        // As if typed: each field moves its slider on the way.
        channels_[0].field->setText(QString::number(rgb.red));
        channels_[1].field->setText(QString::number(rgb.green));
        channels_[2].field->setText(QString::number(rgb.blue));
    }
    // All three fields hold numbers now, so the mix cannot fail.
    fieldChanged(channels_[0]);
}

Rgb MainWindow::mixedColor() const
{
    // The swatch always has a colour of its own.
    const auto color = static_cast<quint32>(swatch_->color().value_or(0));
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

} // namespace velumo
