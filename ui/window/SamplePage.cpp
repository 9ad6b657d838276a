/*
 * Ties the page panel and its five text labels to the sample colors. The constructor wires both
 * directions: clicks on a widget become hint and swatchColorWanted signals, and sampleChanged from
 * PageColors comes back to showColor, which paints the one widget concerned. A double-click
 * changes no color here, it only asks for one. The Samples table, the enum and the label array
 * share one order, which the index arithmetic in this code relies on.
 */
#include "ui/window/SamplePage.h"

#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/window/MainWindowControls.h"
#include "ui/window/SimulationNames.h"

#include <QCoreApplication>

namespace velumo
{

namespace
{

using S = SampleElement;

// clang-format off
constexpr SamplePage::SampleRow Samples[] = {
    {S::Background, QT_TRANSLATE_NOOP("velumo::SamplePage", "Background"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes \"BGCOLOR\" or \"background-color\" property")},
    {S::PlainText, QT_TRANSLATE_NOOP("velumo::SamplePage", "Plain Text"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes plain text color (\"TEXT\" or \"color\")")},
    {S::NormalLink, QT_TRANSLATE_NOOP("velumo::SamplePage", "Normal Link"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes \"LINK\" or \"A:LINK\" color property")},
    {S::VisitedLink, QT_TRANSLATE_NOOP("velumo::SamplePage", "Visited Link"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes \"VLINK\" or \"A:VISITED\" color property")},
    {S::ActiveLink, QT_TRANSLATE_NOOP("velumo::SamplePage", "Active Link"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes \"ALINK\" or \"A:ACTIVE\" color property")},
    {S::HoverLink, QT_TRANSLATE_NOOP("velumo::SamplePage", "Hover Link"), QT_TRANSLATE_NOOP("velumo::SamplePage", "Changes \"A:HOVER\" color property")},
};
// clang-format on

std::size_t textIndex(SampleElement element)
{
    // The labels leave out the background, which is element 0, so PlainText (1) gives index 0 and
    // HoverLink (5) gives index 4. Background must be handled before calling this, as 0 - 1 wraps
    // round to a huge unsigned index.
    return static_cast<std::size_t>(element) - 1;
}

} // namespace

std::span<const SamplePage::SampleRow> SamplePage::sampleTable()
{
    // The span views a constant array that lasts as long as the program, so callers may keep it or
    // pointers to its rows.
    return Samples;
}

QString SamplePage::shownCaption(const SampleRow &row)
{
    return QCoreApplication::translate("velumo::SamplePage", row.caption);
}

SamplePage::SamplePage(const MainWindowControls &controls, const PageColors *colors,
                       QObject *parent)
    : QObject(parent), colors_(colors),
      page_(controls.samplePage), texts_{controls.plainTextSample, controls.normalLinkSample,
                                         controls.visitedLinkSample, controls.activeLinkSample,
                                         controls.hoverLinkSample}
{
    setObjectName(QStringLiteral("samplePageElements"));
    for (const SampleRow &row : Samples) {
        ClickEvents *clicks = row.element == S::Background
                                  ? page_->clicks()
                                  : texts_[textIndex(row.element)]->clicks();
        // The lambdas hold a reference to the row itself, which stays valid after the loop because
        // the table is static.
        connect(clicks, &ClickEvents::clicked, this, [this, &row] { clicked(row); });
        connect(clicks, &ClickEvents::doubleClicked, this,
                [this, &row] { Q_EMIT swatchColorWanted(row.element); });
    }
    // Only later changes arrive this way; the constructor itself sets no colors on the widgets.
    connect(colors, &PageColors::sampleChanged, this, &SamplePage::showColor);
}

void SamplePage::clicked(const SampleRow &row)
{
    Q_EMIT hint(QCoreApplication::translate("velumo::SamplePage", row.statusText));
}

void SamplePage::doubleClick(SampleElement element)
{
    // Samples is indexed by the full element number, without the shift textIndex makes, since the
    // background has a row of its own.
    clicked(Samples[static_cast<std::size_t>(element)]);
    Q_EMIT swatchColorWanted(element);
}

void SamplePage::showColor(SampleElement element)
{
    // The signal carries only the element, so the color is read from PageColors, which has stored
    // it by then.
    const Color color = colors_->sample(element);
    if (element == S::Background)
        page_->setColor(color);
    else
        texts_[textIndex(element)]->setFontColor(color);
}

QWidget *SamplePage::widget(SampleElement element) const
{
    if (element == S::Background)
        return page_;
    return texts_[textIndex(element)];
}

void SamplePage::setSimulation(VisionSimulation simulation)
{
    // The page and all texts get the same transform, since a text seen with another one than its
    // background would show a false contrast.
    const DisplayTransform transform = seenWith(simulation);
    page_->setDisplayTransform(transform);
    for (Label *text : texts_)
        text->setDisplayTransform(transform);
    const bool on = simulation.deficiency != VisionDeficiency::None;
    // Without a deficiency the corner gets an empty text, which takes away the name of an earlier
    // simulation.
    page_->setCornerText(on ? shownSimulationName(simulation) : QString());
}

} // namespace velumo
