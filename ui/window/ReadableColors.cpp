/*
 * Turns the Make Readable menu actions into color changes measured against the page background.
 * suggest looks for the nearest color that reaches the menu's target and sorts the result into
 * changed, kept or none passing. Each action then hands on only a changed color, to PageColors for
 * a text or to the mixer for the swatch, and writes the outcome to the status bar. Target and
 * background are read afresh when needed and not stored here, so an action works with what the
 * menu and the page hold at that moment.
 */
#include "ui/window/ReadableColors.h"

#include "core/Contrast.h"
#include "core/CssColor.h"
#include "ui/intake/TakenColor.h"
#include "ui/runtime/ShownNumbers.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/Menus.h"
#include "ui/window/Mixer.h"
#include "ui/window/PageColors.h"
#include "ui/window/SampleToolTips.h"

#include <QLocale>

namespace velumo
{

namespace
{

const SamplePage::SampleRow &rowOf(SampleElement element)
{
    // The element's number is the index, so the rows of the table must stay in SampleElement
    // order.
    return SamplePage::sampleTable()[static_cast<std::size_t>(element)];
}

QString levelText(ReadableTarget target)
{
    return QString::fromUtf8(levelName(target).data(),
                             static_cast<qsizetype>(levelName(target).size()));
}

} // namespace

ReadableColors::ReadableColors(Menus *menus, PageColors *colors, Mixer *mixer,
                               SampleToolTips *toolTips, StatusBar *statusBar, QObject *parent)
    : QObject(parent), menus_(menus), colors_(colors), mixer_(mixer), statusBar_(statusBar)
{
    setObjectName(QStringLiteral("readableColors"));
    connect(menus, &Menus::makeReadableTriggered, this, &ReadableColors::makeReadable);
    connect(menus, &Menus::makeAllReadableTriggered, this, &ReadableColors::makeAllReadable);
    connect(menus, &Menus::makeSwatchReadableTriggered, this, &ReadableColors::makeSwatchReadable);
    // toolTips is the context object of the lambda, so Qt drops this connection when either the
    // menus or the tooltips are destroyed.
    connect(menus, &Menus::readableTargetChanged, toolTips,
            [menus, toolTips] { toolTips->setReadableTarget(menus->readableTarget()); });
}

Rgb ReadableColors::background() const
{
    return rgbOf(colors_->sample(SampleElement::Background));
}

ReadableColors::Suggestion ReadableColors::suggest(Rgb color) const
{
    const std::optional<Rgb> nearest =
        nearestReadableColor(color, background(), menus_->readableTarget());
    // Without a passing color, to repeats the input, so statusText can still work out a ratio from
    // it, though the sentence for that case leaves the ratio out.
    if (!nearest)
        return {Change::NonePasses, color, color};
    // Getting back the very color that went in counts as already passing.
    return {*nearest == color ? Change::Kept : Change::Changed, color, *nearest};
}

QString ReadableColors::statusText(const QString &title, const Suggestion &suggestion) const
{
    // The status bar holds about fifty characters at 96 dpi, so the aim for
    // every vision takes the place of the background there.
    const ReadableTarget target = menus_->readableTarget();
    // Measured on the color after the change; for a kept color, to and from are equal, so one
    // ratio serves both sentences.
    const QString ratio =
        shownContrastRatio(lowestContrastRatio(suggestion.to, background(), target.everyVision));
    const QString from = hexText(suggestion.from);
    const QString level = levelText(target);
    // Whole sentences for the aim for every vision and for the background,
    // as languages place "on" and "for" differently.
    if (target.everyVision) {
        switch (suggestion.change) {
        case Change::Changed:
            break;
        case Change::Kept:
            return tr("%1: %2 passes %3 for every vision, %4").arg(title, from, level, ratio);
        case Change::NonePasses:
            return tr("%1: no color passes %2 for every vision").arg(title, level);
        }
        // All arguments are filled in by one call, so a percent sign and digit inside a translated
        // title would not be taken for a place marker.
        return tr("%1: %2 → %3, %4 for every vision")
            .arg(title, from, hexText(suggestion.to), ratio);
    }
    const QString page = hexText(background());
    switch (suggestion.change) {
    case Change::Changed:
        break;
    case Change::Kept:
        return tr("%1: %2 passes %3, %4 on %5").arg(title, from, level, ratio, page);
    case Change::NonePasses:
        return tr("%1: no color passes %2 on %3").arg(title, level, page);
    }
    return tr("%1: %2 → %3, %4 on %5").arg(title, from, hexText(suggestion.to), ratio, page);
}

void ReadableColors::makeReadable(SampleElement element)
{
    const Suggestion suggestion = suggest(rgbOf(colors_->sample(element)));
    // A kept color is not given again, since giveSample emits colorGiven even for a color the
    // element already has.
    if (suggestion.change == Change::Changed)
        colors_->giveSample(element, colorOf(suggestion.to));
    statusBar_->setSimpleText(statusText(SamplePage::shownCaption(rowOf(element)), suggestion));
}

void ReadableColors::makeAllReadable()
{
    int changed = 0;
    int kept = 0;
    int nonePasses = 0;
    for (const SamplePage::SampleRow &row : SamplePage::sampleTable()) {
        // The texts are measured against the background, so it is left alone, and giving a text
        // its color does not shift the measure for the next one.
        if (row.element == SampleElement::Background)
            continue;
        const Suggestion suggestion = suggest(rgbOf(colors_->sample(row.element)));
        switch (suggestion.change) {
        case Change::Changed:
            colors_->giveSample(row.element, colorOf(suggestion.to));
            ++changed;
            break;
        case Change::Kept:
            ++kept;
            break;
        case Change::NonePasses:
            ++nonePasses;
            break;
        }
    }
    const ReadableTarget target = menus_->readableTarget();
    const QString level = levelText(target);
    const QString page = hexText(background());
    const QLocale locale;
    QString text;
    // Whether any color passes depends on the background alone, so one text
    // without a passing color means all five.
    if (nonePasses > 0) {
        text = target.everyVision ? tr("All Texts: no color passes %1 for every vision").arg(level)
                                  : tr("All Texts: no color passes %1 on %2").arg(level, page);
    } else if (target.everyVision) {
        text = tr("All Texts: %1 changed, %2 passed %3 for every vision")
                   .arg(locale.toString(changed), locale.toString(kept), level);
    } else {
        // With two texts given a new color and three that passed already, this reads "All Texts: 2
        // changed, 3 passed", then the level and the page color.
        text = tr("All Texts: %1 changed, %2 passed %3 on %4")
                   .arg(locale.toString(changed), locale.toString(kept), level, page);
    }
    statusBar_->setSimpleText(text);
}

void ReadableColors::makeSwatchReadable()
{
    const Suggestion suggestion = suggest(rgbOf(colors_->mixed()));
    // The mixer takes the new color in; a kept color, or none passing, leaves it untouched.
    if (suggestion.change == Change::Changed)
        mixer_->takeColor(suggestion.to);
    statusBar_->setSimpleText(statusText(tr("Swatch"), suggestion));
}

} // namespace velumo
