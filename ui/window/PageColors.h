#pragma once

#include "core/CodeGen.h"
#include "core/Color.h"

#include <QObject>

namespace velumo
{

// The six colored elements of the sample page, in the order the generated
// code names them.
enum class SampleElement { Background, PlainText, NormalLink, VisitedLink, ActiveLink, HoverLink };

// The colors of the page the window is about: the six sample colors and the
// color the mixer mixed. The sample page, the swatch, the tooltips and the
// generator show and read them from here; Recent Colors hears of every color
// given whole.
class PageColors : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PageColors)

public:
    explicit PageColors(QObject *parent = nullptr);

    const SampleColors &samples() const { return samples_; }
    Color sample(SampleElement element) const;
    // Gives an element a color: a double-click, a drop, Make Readable.
    void giveSample(SampleElement element, Color color);

    // The swatch color, as the sample page takes it.
    Color mixed() const { return mixed_; }
    // A new mix of the fields.
    void setMixed(Color color);
    // A color given whole to the mixer: taken in, or made readable.
    void giveMixed(Rgb color);

Q_SIGNALS:
    // Only when the color differs from the one before.
    void sampleChanged(velumo::SampleElement element);
    void mixedChanged();
    // Each color given whole, also one an element or the mixer already had.
    void colorGiven(velumo::Rgb color);

private:
    SampleColors samples_ = StartSampleColors;
    Color mixed_ = 0; // black, as the fields' 0, 0, 0 compose
};

} // namespace velumo
