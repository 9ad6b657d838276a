/*
 * Builds the color facts for the swatch, the page background and the five texts, and offers them
 * as tooltips and as accessible descriptions. facts gathers the lines from readableFacts and
 * simulatedFacts; toolTipText joins them when a tooltip is asked for, while updateDescription
 * writes them to the control whenever a color, the target or the simulation changes. The costly
 * search for a passing color is cached in each element. Descriptions put that search off until the
 * event filter has seen the first paint, which then schedules a renewal of them all.
 */
#include "ui/window/SampleToolTips.h"

#include "core/ColorText.h"
#include "core/Contrast.h"
#include "core/CssColor.h"
#include "ui/intake/TakenColor.h"
#include "ui/runtime/ShownNumbers.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"
#include "ui/window/SimulationNames.h"

#include <utility>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

namespace velumo
{

namespace
{

QString rgbText(Color color)
{
    return QString::fromStdString(cssRgb(rgbOf(color)));
}

// "Silver, rgb(192 192 192)": the generated code's own spelling first.
QString colorFacts(Color color)
{
    return QString::fromStdString(colorToHtml(color, ColorTextStyle::Bare)) + QStringLiteral(", ") +
           rgbText(color);
}

QString levels(double ratio, TextSize size)
{
    // Whole phrases, as languages word a pass and a fail differently.
    static constexpr const char *Verdicts[2][2] = {
        {QT_TRANSLATE_NOOP("velumo::SampleToolTips", "AA fail, AAA fail"),
         QT_TRANSLATE_NOOP("velumo::SampleToolTips", "AA fail, AAA pass")},
        {QT_TRANSLATE_NOOP("velumo::SampleToolTips", "AA pass, AAA fail"),
         QT_TRANSLATE_NOOP("velumo::SampleToolTips", "AA pass, AAA pass")},
    };
    // The two bools serve as indices, false as 0 and true as 1: a ratio that passes AA but not AAA
    // picks Verdicts[1][0], "AA pass, AAA fail".
    return QCoreApplication::translate("velumo::SampleToolTips",
                                       Verdicts[passesAA(ratio, size)][passesAAA(ratio, size)]);
}

QString titled(const QString &title, const QString &facts)
{
    return QCoreApplication::translate("velumo::SampleToolTips", "%1: %2",
                                       "an element and its color")
        .arg(title, facts);
}

} // namespace

SampleToolTips::SampleToolTips(Label *swatch, Panel *background,
                               const std::array<Label *, 5> &texts, const PageColors *colors,
                               QObject *parent)
    : QObject(parent), colors_(colors)
{
    setObjectName(QStringLiteral("sampleToolTips"));
    // The swatch must stay first, as the mixedChanged slot below renews elements_.front(). Its
    // Background value only fills the field: elementColor and sampleChanged look at the role
    // before they use sample.
    elements_.push_back({swatch, Role::Swatch, SampleElement::Background, tr("Swatch"), {}});
    elements_.push_back(
        {background, Role::Background, SampleElement::Background, tr("Page background"), {}});
    // Background is element 0, so texts[0] becomes PlainText (1) and texts[4] becomes HoverLink
    // (5).
    for (std::size_t i = 0; i < texts.size(); ++i)
        elements_.push_back(
            {texts[i], Role::Text, static_cast<SampleElement>(i + 1), texts[i]->text(), {}});
    // The control's own description is saved before the first renewal overwrites it. Every later
    // renewal starts from this saved text, otherwise the color facts would pile up behind one
    // another.
    for (Element &element : elements_) {
        element.description = element.control->accessibleDescription();
        element.control->installEventFilter(this);
    }
    // The swatch changes at every slider step, so it renews only its own facts.
    connect(colors, &PageColors::mixedChanged, this,
            [this] { updateDescription(elements_.front()); });
    connect(colors, &PageColors::sampleChanged, this, &SampleToolTips::sampleChanged);
    updateDescriptions();
}

void SampleToolTips::sampleChanged(SampleElement sample)
{
    // A new background changes every text's contrast; the links tell whether
    // they look like the plain text, so a new plain-text color renews them as
    // well while a simulation is on.
    const bool all =
        sample == SampleElement::Background ||
        (sample == SampleElement::PlainText && simulation_.deficiency != VisionDeficiency::None);
    // A new visited-link color renews that link alone, while a new background renews the
    // background and all five texts. The swatch is passed over, since its facts do not depend on
    // any sample color.
    for (const Element &element : elements_) {
        if (element.role != Role::Swatch && (all || element.sample == sample))
            updateDescription(element);
    }
}

Color SampleToolTips::elementColor(const Element &element) const
{
    return element.role == Role::Swatch ? colors_->mixed() : colors_->sample(element.sample);
}

const SampleToolTips::Element *SampleToolTips::find(const QObject *control) const
{
    for (const Element &element : elements_) {
        if (element.control == control)
            return &element;
    }
    return nullptr;
}

// Gives one line per fact. Swatch and background get their color and, during a simulation, its
// seen color; only texts have a contrast to tell.
QStringList SampleToolTips::facts(const Element &element, Search search) const
{
    const Color background = colors_->sample(SampleElement::Background);
    const Color color = elementColor(element);
    if (element.role != Role::Text)
        return QStringList{titled(element.title, colorFacts(color))} +
               simulatedFacts(element, color, background);
    const double ratio = contrastRatio(rgbOf(color), rgbOf(background));
    return QStringList{
               titled(element.title, colorFacts(color)),
               tr("Contrast on %1: %2")
                   .arg(QString::fromStdString(colorToHtml(background, ColorTextStyle::Bare)),
                        shownContrastRatio(ratio)),
               tr("Normal text: %1").arg(levels(ratio, TextSize::Normal)),
               tr("Large text: %1").arg(levels(ratio, TextSize::Large)),
           } +
           readableFacts(element, color, background, search) +
           simulatedFacts(element, color, background);
}

QStringList SampleToolTips::readableFacts(const Element &element, Color color, Color background,
                                          Search search) const
{
    const Rgb text = rgbOf(color);
    const Rgb page = rgbOf(background);
    // A text that passes gets no suggestion line, and its cached search stays as it was for when
    // these colors come back.
    if (isReadable(text, page, readableTarget_))
        return {};
    // The cache holds for one pair of text and background color. The target is not part of that
    // key, so setReadableTarget has to void the entries itself.
    if (element.suggestedFor != color || element.suggestedOn != background) {
        // The search for one start text costs about as much as the rest of
        // the window's set-up; the descriptions are renewed after the first
        // frame.
        if (search == Search::AfterFirstFrame && !framePainted_)
            return {};
        // The start page's two reds, or texts given the same swatch color,
        // share one search.
        const Element *same = nullptr;
        // The element's own entry cannot match here, as the condition above has just found it to
        // differ, so a match is another element's finished search.
        for (const Element &other : elements_) {
            if (other.suggestedFor == color && other.suggestedOn == background)
                same = &other;
        }
        // An empty result is stored too, so a background on which no color passes is not searched
        // again for the same text color.
        element.suggestion =
            same ? same->suggestion : nearestReadableColor(text, page, readableTarget_);
        element.suggestedFor = color;
        element.suggestedOn = background;
    }
    const std::string_view name = levelName(readableTarget_);
    QString level = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (readableTarget_.everyVision)
        level = tr("%1 for every color vision", "a contrast level").arg(level);
    if (!element.suggestion)
        return {tr("No color passes %1").arg(level)};
    // The ratio shown belongs to the suggested color, not to the present one, and is the lowest
    // over the visions when the target asks for every vision.
    return {tr("Nearest passing %1: %2, %3")
                .arg(level, hexText(*element.suggestion),
                     shownContrastRatio(lowestContrastRatio(*element.suggestion, page,
                                                            readableTarget_.everyVision)))};
}

QStringList SampleToolTips::simulatedFacts(const Element &element, Color color,
                                           Color background) const
{
    if (simulation_.deficiency == VisionDeficiency::None)
        return {};
    const QString name = shownSimulationNameInText(simulation_);
    const QString seenRgb = QString::fromStdString(cssRgb(simulate(rgbOf(color), simulation_)));
    if (element.role != Role::Text)
        return {tr("As seen with %1: %2").arg(name, seenRgb)};
    const QString seen = tr("As seen with %1: %2, contrast %3")
                             .arg(name, seenRgb,
                                  shownContrastRatio(simulatedContrastRatio(
                                      rgbOf(color), rgbOf(background), simulation_)));
    if (element.sample == SampleElement::PlainText)
        return {seen};
    // A link that the simulated eye sees in the plain text's color is told
    // apart only by what its font adds.
    const bool sameColor = simulate(rgbOf(color), simulation_) ==
                           simulate(rgbOf(colors_->sample(SampleElement::PlainText)), simulation_);
    const bool underlined = element.control->font().underline();
    QString apart;
    if (sameColor)
        apart = underlined ? tr("Looks like the plain text but for its underline")
                           : tr("Looks like the plain text");
    else
        apart = underlined ? tr("Differs from the plain text by color and underline")
                           : tr("Differs from the plain text by color alone");
    return {seen, apart};
}

void SampleToolTips::setSimulation(VisionSimulation simulation)
{
    // The cached suggestions stay, since the search depends on the two colors and the target but
    // not on the simulation.
    simulation_ = simulation;
    updateDescriptions();
}

void SampleToolTips::setReadableTarget(ReadableTarget target)
{
    readableTarget_ = target;
    // Voiding suggestedFor is enough, because a cache hit needs both colors to match. All entries
    // are voided before any renewal, or an element could copy a suggestion another one had found
    // for the old target.
    for (const Element &element : elements_)
        element.suggestedFor = -1;
    updateDescriptions();
}

QString SampleToolTips::toolTipText(const QWidget *control) const
{
    const Element *element = find(control);
    // facts searches at once by default, so a tooltip is complete even before the first frame. A
    // control that is not watched gives an empty text.
    return element ? facts(*element).join(QLatin1Char('\n')) : QString();
}

void SampleToolTips::updateDescriptions()
{
    for (const Element &element : elements_)
        updateDescription(element);
}

void SampleToolTips::updateDescription(const Element &element)
{
    // Two facts A and B become "A. B.", put behind the control's own description if it has one.
    QString description =
        facts(element, Search::AfterFirstFrame).join(QStringLiteral(". ")) + QLatin1Char('.');
    if (!element.description.isEmpty())
        description = element.description + QLatin1Char(' ') + description;
    // Qt tells a listening screen reader of every call, so only real changes.
    if (element.control->accessibleDescription() != description)
        element.control->setAccessibleDescription(description);
}

bool SampleToolTips::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const Element *element = find(watched);
        // Returning false lets the event go on to the object as if it were not filtered.
        if (!element)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        // Tied to the control's box, so moving onto a neighbour asks again.
        QToolTip::showText(help->globalPos(), toolTipText(element->control), element->control,
                           element->control->rect());
        // The tooltip is already shown, so the event stops here and the control does not handle it
        // again.
        return true;
    }
    case QEvent::Paint:
        // Posted from inside the first frame's paint, the renewal comes once
        // that frame is on the screen.
        if (!std::exchange(framePainted_, true))
            QTimer::singleShot(0, this, &SampleToolTips::updateDescriptions);
        // The paint event itself must go on, or the control would not be drawn.
        return false;
    default:
        return false;
    }
}

} // namespace velumo
