#pragma once

#include "core/Color.h"
#include "core/Readable.h"
#include "core/VisionSimulation.h"
#include "ui/window/PageColors.h"

#include <array>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace velumo
{

class Label;
class Panel;

// Tooltips for the sample page and the swatch: each color as the generated
// code writes it and as rgb(), and for the five texts their contrast on the
// page background with the levels it passes, and for a text that fails the
// Make Readable target the nearest color that reaches it. The same facts, in
// one line, end the accessible description of each element, so a screen reader
// hears them too. Nothing is kept but each text's last suggestion: the texts
// are made from the page's colors when asked for, and the descriptions
// renewed whenever one of those colors changes. Until the window's first frame has been
// painted, a description leaves out a nearest passing color still to be
// found; the descriptions are renewed once that frame is up. While a
// simulation of color vision is on, each also tells the color as seen with
// it, the texts their contrast as seen, and the links whether their color
// still sets them apart from the plain text.
class SampleToolTips : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SampleToolTips)

public:
    // texts: the plain-text sample and the four link samples drawn on
    // background, in SampleElement order; colors: what they all show.
    SampleToolTips(Label *swatch, Panel *background, const std::array<Label *, 5> &texts,
                   const PageColors *colors, QObject *parent = nullptr);

    // The tooltip of a watched control as its colors stand now; empty for others.
    QString toolTipText(const QWidget *control) const;

    VisionSimulation simulation() const { return simulation_; }
    void setSimulation(VisionSimulation simulation);

    // What a failing text's nearest passing color is to reach.
    void setReadableTarget(ReadableTarget target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Role { Swatch, Background, Text };
    // Whether a nearest passing color may wait for the first frame.
    enum class Search { Now, AfterFirstFrame };

    struct Element {
        QWidget *control;
        Role role;
        SampleElement sample; // whose color it shows, but for the swatch
        QString title;
        QString description; // from the control table, before the color facts
        // The last suggestion, kept since descriptions renew at every change of a color.
        mutable Color suggestedFor = -1;
        mutable Color suggestedOn = -1;
        mutable std::optional<Rgb> suggestion{};
    };

    const Element *find(const QObject *control) const;
    Color elementColor(const Element &element) const;
    QStringList facts(const Element &element, Search search = Search::Now) const;
    QStringList readableFacts(const Element &element, Color color, Color background,
                              Search search) const;
    QStringList simulatedFacts(const Element &element, Color color, Color background) const;
    void updateDescriptions();
    void updateDescription(const Element &element);
    void sampleChanged(SampleElement sample);

    const PageColors *colors_;
    std::vector<Element> elements_;
    VisionSimulation simulation_{VisionDeficiency::None};
    ReadableTarget readableTarget_;
    bool framePainted_ = false;
};

} // namespace velumo
