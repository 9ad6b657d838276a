#include "ui/window/Mixer.h"

#include "core/CodeGen.h"
#include "core/IntSyntax.h"
#include "ui/layout/ControlTable.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/window/Utf8View.h"

#include <utility>

#include <QLineEdit>
#include <QSignalBlocker>

namespace velumo
{

Mixer::Mixer(const BuiltControls &controls, QObject *parent)
    : QObject(parent), swatch_(controls.get<Label>("swatch"))
{
    setObjectName(QStringLiteral("mixer"));
    for (std::size_t i = 0; i < Channels.size(); ++i) {
        channels_[i] = {controls.get<QLineEdit>(Channels[i].field),
                        controls.get<ScrollBar>(Channels[i].slider)};
        const Channel *channel = &channels_[i];
        connect(channel->slider, &QAbstractSlider::valueChanged, this,
                [this, channel] { sliderChanged(*channel); });
        connect(channel->field, &QLineEdit::textChanged, this,
                [this, channel] { fieldChanged(*channel); });
    }
}

void Mixer::sliderChanged(const Channel &channel)
{
    // Runs the field's handler, nested, when the text differs.
    channel.field->setText(QString::number(channel.slider->value()));
}

void Mixer::fieldChanged(const Channel &channel)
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
    mix();
}

void Mixer::mix()
{
    const FieldTexts texts = fieldTexts();
    const Converted<Color> mixed =
        mixFieldTexts(utf8View(texts.red), utf8View(texts.green), utf8View(texts.blue));
    // Each run reports its own failure, so a nested run and the run around it
    // both show it; the swatch keeps its color.
    if (!mixed) {
        reportError(conversionErrorText(mixed.error()));
        return;
    }
    swatch_->setColor(*mixed);
}

void Mixer::takeColor(Rgb rgb)
{
    const std::array<int, 3> components{rgb.red, rgb.green, rgb.blue};
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // What the nested handlers would leave, without the mix of a color
        // that is half taken: its other fields may still hold a failing text.
        const QSignalBlocker fieldSilent(channels_[i].field);
        const QSignalBlocker sliderSilent(channels_[i].slider);
        channels_[i].field->setText(QString::number(components[i]));
        channels_[i].slider->setValue(components[i]);
    }
    mix();
}

void Mixer::previewColor(Rgb rgb)
{
    if (!beforePreview_)
        beforePreview_ = swatch_->color();
    swatch_->setColor(colorOf(rgb));
}

void Mixer::endPreview()
{
    if (const std::optional<Color> before = std::exchange(beforePreview_, std::nullopt))
        swatch_->setColor(*before);
}

Color Mixer::swatchColor() const
{
    // The swatch always has a color of its own.
    return swatch_->color().value_or(0);
}

Rgb Mixer::mixedColor() const
{
    return rgbOf(swatchColor());
}

FieldTexts Mixer::fieldTexts() const
{
    return {channels_[0].field->text().toUtf8(), channels_[1].field->text().toUtf8(),
            channels_[2].field->text().toUtf8()};
}

QWidget *Mixer::swatch() const
{
    return swatch_;
}

void Mixer::setSimulation(VisionSimulation simulation)
{
    swatch_->setDisplayTransform(seenWith(simulation));
}

} // namespace velumo
