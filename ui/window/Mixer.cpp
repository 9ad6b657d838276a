#include "ui/window/Mixer.h"

#include "core/CodeGen.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/window/MainWindowControls.h"
#include "ui/window/PageColors.h"
#include "ui/window/Utf8View.h"

#include <utility>

#include <QLineEdit>
#include <QSignalBlocker>

namespace velumo
{

Mixer::Mixer(const MainWindowControls &controls, PageColors *colors, QObject *parent)
    : QObject(parent), colors_(colors),
      swatch_(controls.swatch), channels_{{{controls.redField, controls.redSlider},
                                           {controls.greenField, controls.greenSlider},
                                           {controls.blueField, controls.blueSlider}}}
{
    setObjectName(QStringLiteral("mixer"));
    for (Channel &channel : channels_) {
        connect(channel.slider, &QAbstractSlider::valueChanged, this,
                [this, &channel] { sliderChanged(channel); });
        connect(channel.field, &QLineEdit::textChanged, this,
                [this, &channel] { fieldChanged(channel); });
    }
    connect(colors, &PageColors::mixedChanged, this, &Mixer::showMixed);
}

void Mixer::sliderChanged(Channel &channel)
{
    writeField(channel, channel.slider->value());
}

void Mixer::writeField(Channel &channel, std::int32_t value)
{
    // Runs the field's handler, nested, when the text differs; that run takes
    // the integer as it is rather than read the text back.
    channel.writing = value;
    channel.field->setText(QString::number(value));
    channel.writing.reset();
}

void Mixer::fieldChanged(Channel &channel)
{
    QLineEdit *field = channel.field;
    ScrollBar *slider = channel.slider;
    std::int32_t typed = 0;
    if (const std::optional<std::int32_t> written = std::exchange(channel.writing, std::nullopt)) {
        typed = *written;
        channel.component = *written;
    } else {
        const QByteArray text = field->text().toUtf8();
        typed = lenientToInt(utf8View(text));
        channel.component = strictToInt(utf8View(text));
    }
    // The slider clamps; if it moves, its handler rewrites this field and this
    // handler runs again, nested, before going on.
    slider->setValue(typed);
    // A value past a limit the slider already stands at would otherwise stay
    // in the field and give a component more than two hex digits.
    if ((typed < slider->minimum() || typed > slider->maximum()) &&
        field->text() != QString::number(slider->value()))
        sliderChanged(channel);
    mix();
}

void Mixer::mix()
{
    const Converted<Color> mixed =
        mixComponents(channels_[0].component, channels_[1].component, channels_[2].component);
    // Each run reports its own failure, so a nested run and the run around it
    // both show it; the mix keeps its color.
    if (!mixed) {
        reportError(conversionErrorText(mixed.error()));
        return;
    }
    colors_->setMixed(*mixed);
}

void Mixer::takeColor(Rgb rgb)
{
    const std::array<std::int32_t, 3> components{rgb.red, rgb.green, rgb.blue};
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel &channel = channels_[i];
        // What the nested handlers would leave, without the mix of a color
        // that is half taken: its other fields may still hold a failing text.
        const QSignalBlocker fieldSilent(channel.field);
        const QSignalBlocker sliderSilent(channel.slider);
        channel.field->setText(QString::number(components[i]));
        channel.slider->setValue(components[i]);
        channel.component = components[i];
    }
    colors_->giveMixed(rgb);
}

void Mixer::showMixed()
{
    if (!previewing_)
        swatch_->setColor(colors_->mixed());
}

void Mixer::previewColor(Rgb rgb)
{
    previewing_ = true;
    swatch_->setColor(colorOf(rgb));
}

void Mixer::endPreview()
{
    if (std::exchange(previewing_, false))
        swatch_->setColor(colors_->mixed());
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
