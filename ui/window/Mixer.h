#pragma once

#include "core/Color.h"
#include "core/IntSyntax.h"
#include "core/VisionSimulation.h"

#include <array>
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QObject>

class QLineEdit;
class QWidget;

namespace velumo
{

class Label;
class PageColors;
class ScrollBar;
struct MainWindowControls;

// The three field texts as they stand, in UTF-8 as the color logic reads them.
struct FieldTexts {
    QByteArray red;
    QByteArray green;
    QByteArray blue;
};

// The color mixer: for each of red, green and blue a slider and a field that
// follow each other, and the page's mixed color that every change of a field
// recomposes, shown on the swatch.
class Mixer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Mixer)

public:
    // Takes the swatch and the channels' controls from the window's controls;
    // the mix goes to colors, and the swatch shows it from there.
    Mixer(const MainWindowControls &controls, PageColors *colors, QObject *parent);

    FieldTexts fieldTexts() const;
    QWidget *swatch() const;

    // Sets the three fields and sliders to a color taken in from outside, as
    // typing it would leave them, and gives the page's colors the color whole.
    void takeColor(Rgb rgb);

    // The swatch shows a color for a moment, the fields and the mix untouched,
    // until the preview ends and the swatch shows the mix again.
    void previewColor(Rgb rgb);
    void endPreview();

    void setSimulation(VisionSimulation simulation);

private:
    struct Channel {
        QLineEdit *field;
        ScrollBar *slider;
        // The field's text as strictToInt reads it, kept from its last change.
        Converted<std::int32_t> component{0};
        // The integer whose decimal text the mixer itself is writing into the field.
        std::optional<std::int32_t> writing{};
    };

    void sliderChanged(Channel &channel);
    void writeField(Channel &channel, std::int32_t value);
    void fieldChanged(Channel &channel);
    void mix();
    void showMixed();

    PageColors *colors_;
    Label *swatch_;
    bool previewing_ = false;
    std::array<Channel, 3> channels_;
};

} // namespace velumo
