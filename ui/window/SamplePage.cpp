#include "ui/window/SamplePage.h"

#include "ui/layout/ControlTable.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"

namespace velumo
{

namespace
{

using S = SampleElement;

// clang-format off
constexpr SamplePage::SampleRow Samples[] = {
    {S::Background, "samplePage", "Background", "Changes \"BGCOLOR\" or \"background-color\" property"},
    {S::PlainText, "plainTextSample", "Plain Text", "Changes plain text color (\"TEXT\" or \"color\")"},
    {S::NormalLink, "normalLinkSample", "Normal Link", "Changes \"LINK\" or \"A:LINK\" color property"},
    {S::VisitedLink, "visitedLinkSample", "Visited Link", "Changes \"VLINK\" or \"A:VISITED\" color property"},
    {S::ActiveLink, "activeLinkSample", "Active Link", "Changes \"ALINK\" or \"A:ACTIVE\" color property"},
    {S::HoverLink, "hoverLinkSample", "Hover Link", "Changes \"A:HOVER\" color property"},
};
// clang-format on

std::size_t textIndex(SampleElement element)
{
    return static_cast<std::size_t>(element) - 1;
}

} // namespace

std::span<const SamplePage::SampleRow> SamplePage::sampleTable()
{
    return Samples;
}

SamplePage::SamplePage(const BuiltControls &controls, QObject *parent)
    : QObject(parent), page_(controls.get<Panel>("samplePage"))
{
    setObjectName(QStringLiteral("samplePageElements"));
    for (const SampleRow &row : Samples) {
        ClickEvents *clicks = nullptr;
        if (row.element == S::Background) {
            clicks = page_->clicks();
        } else {
            auto *label = controls.get<Label>(row.control);
            texts_[textIndex(row.element)] = label;
            clicks = label->clicks();
        }
        connect(clicks, &ClickEvents::clicked, this, [this, &row] { clicked(row); });
        connect(clicks, &ClickEvents::doubleClicked, this,
                [this, &row] { Q_EMIT swatchColorWanted(row.element); });
    }
}

void SamplePage::clicked(const SampleRow &row)
{
    Q_EMIT hint(QString::fromUtf8(row.statusText));
}

void SamplePage::doubleClick(SampleElement element)
{
    clicked(Samples[static_cast<std::size_t>(element)]);
    Q_EMIT swatchColorWanted(element);
}

void SamplePage::setColor(SampleElement element, Color color)
{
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

SampleColors SamplePage::colors() const
{
    return {
        .background = page_->color().value(),
        .text = texts_[0]->fontColor(),
        .link = texts_[1]->fontColor(),
        .visitedLink = texts_[2]->fontColor(),
        .activeLink = texts_[3]->fontColor(),
        .hoverLink = texts_[4]->fontColor(),
    };
}

void SamplePage::setSimulation(VisionSimulation simulation)
{
    const DisplayTransform transform = seenWith(simulation);
    page_->setDisplayTransform(transform);
    for (Label *text : texts_)
        text->setDisplayTransform(transform);
    const bool on = simulation.deficiency != VisionDeficiency::None;
    page_->setCornerText(on ? QString::fromUtf8(simulationName(simulation)) : QString());
}

} // namespace velumo
