#pragma once

#include "core/Color.h"
#include "core/VisionSimulation.h"

#include <array>
#include <optional>

#include <QByteArray>
#include <QObject>

class QLineEdit;
class QWidget;

namespace velumo
{

class BuiltControls;
class Label;
class ScrollBar;

// The three field texts as they stand, in UTF-8 as the color logic reads them.
struct FieldTexts {
    QByteArray red;
    QByteArray green;
    QByteArray blue;
};

// The color mixer: for each of red, green and blue a slider and a field that
// follow each other, and the swatch that every change of a field recomposes.
class Mixer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Mixer)

public:
    // A channel's controls, by the names of the window's control table.
    struct ChannelRow {
        const char *field;
        const char *slider;
    };
    static constexpr std::array<ChannelRow, 3> Channels{{
        {"redField", "redSlider"},
        {"greenField", "greenSlider"},
        {"blueField", "blueSlider"},
    }};

    // Takes the swatch and the channels' controls from the built controls.
    Mixer(const BuiltControls &controls, QObject *parent);

    // The swatch color as the sample page takes it.
    Color swatchColor() const;
    Rgb mixedColor() const;
    FieldTexts fieldTexts() const;
    QWidget *swatch() const;

    // Sets the three fields and sliders to a color taken in from outside, as
    // typing it would leave them, and the swatch once to the color.
    void takeColor(Rgb rgb);

    // The swatch shows a color for a moment, the fields untouched, until the
    // preview ends and the swatch shows again what it showed before.
    void previewColor(Rgb rgb);
    void endPreview();

    void setSimulation(VisionSimulation simulation);

private:
    struct Channel {
        QLineEdit *field;
        ScrollBar *slider;
    };

    void sliderChanged(const Channel &channel);
    void fieldChanged(const Channel &channel);
    void mix();

    Label *swatch_;
    // Not a new mix: the fields may hold a text that fails to convert.
    std::optional<Color> beforePreview_;
    std::array<Channel, 3> channels_{};
};

} // namespace velumo
