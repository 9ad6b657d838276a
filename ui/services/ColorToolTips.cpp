/*
 * Puts together the colour and contrast facts of a swatch, a page background and five sample
 * texts, and offers them both as tool tips and as accessible descriptions. The constructor lists
 * the controls, keeps their original descriptions and installs itself as their event filter. From
 * then on a tool tip event builds its text on demand, while a palette change rewrites the
 * descriptions it affects. Both ways read the colours afresh from the controls, so no colour is
 * stored here.
 */
#include "ui/services/ColorToolTips.h"

#include "core/ColorLogic.h"
#include "core/Contrast.h"
#include "ui/controls/Colors.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"

#include <QHelpEvent>
#include <QToolTip>

namespace velumo
{

namespace
{

// A panel without a colour of its own shows its palette's window colour, packed here with red in
// the lowest byte: red 255, green 128, blue 0 gives 0x0080FF.
TColor BackgroundColor(const Panel *panel)
{
    if (panel->Color())
        return *panel->Color();
    const QColor face = panel->palette().color(QPalette::Window);
    return face.red() | (face.green() << 8) | (face.blue() << 16);
}

// "Silver, rgb(192, 192, 192)": the generated code's own spelling first.
QString ColorFacts(TColor color)
{
    // Made unsigned so that the shift brings in zeros. For 0x0080FF, byte(0) is 255, byte(8) is
    // 128 and byte(16) is 0.
    const auto byte = [color](int shift) {
        return (static_cast<quint32>(color) >> shift) & 0xFF;
    };
    return QStringLiteral("%1, rgb(%2, %3, %4)")
        .arg(QString::fromStdString(ColorToHtml(color, ctsBare)))
        .arg(byte(0))
        .arg(byte(8))
        .arg(byte(16));
}

QString Levels(double ratio, TTextSize size)
{
    const auto verdict = [](bool pass) {
        return pass ? QStringLiteral("pass") : QStringLiteral("fail");
    };
    return QStringLiteral("AA %1, AAA %2")
        .arg(verdict(PassesAA(ratio, size)), verdict(PassesAAA(ratio, size)));
}

} // namespace

ColorToolTips::ColorToolTips(Label *swatch, Panel *background, const std::array<Label *, 5> &texts,
                             QObject *parent)
    : QObject(parent), swatch_(swatch), background_(background)
{
    setObjectName(QStringLiteral("ColorToolTips"));
    elements_.push_back({swatch, TRole::Swatch, QStringLiteral("Swatch"), {}});
    elements_.push_back({background, TRole::Background, QStringLiteral("Page background"), {}});
    // The sample's caption is read once, here, and stays its title in the facts even if the
    // label's text changes later.
    for (Label *text : texts)
        elements_.push_back({text, TRole::Text, text->text(), {}});
    for (TElement &element : elements_) {
        // Kept apart from the facts, because each update starts again from this text; building on
        // the current description instead would make it longer every time.
        element.description = element.control->accessibleDescription();
        element.control->installEventFilter(this);
    }
    UpdateDescriptions();
}

// Compares addresses only and gives null for a control that is not listed. The pointer leads into
// elements_, so it holds only while that list is not changed.
const ColorToolTips::TElement *ColorToolTips::Find(const QObject *control) const
{
    for (const TElement &element : elements_) {
        if (element.control == control)
            return &element;
    }
    return nullptr;
}

// The swatch and the background give one line each. A text gives four, as its contrast depends on
// the background too.
QStringList ColorToolTips::Facts(const TElement &element) const
{
    const TColor background = BackgroundColor(background_);
    switch (element.role) {
    case TRole::Swatch:
        return {element.title + QStringLiteral(": ") +
                ColorFacts(swatch_->Color().value_or(clBlack))};
    case TRole::Background:
        return {element.title + QStringLiteral(": ") + ColorFacts(background)};
    case TRole::Text:
        break;
    }
    // The cast relies on the constructor, which gives the text role to labels only.
    const TColor text = static_cast<const Label *>(element.control)->FontColor();
    const double ratio = ContrastRatio(text, background);
    return {
        element.title + QStringLiteral(": ") + ColorFacts(text),
        QStringLiteral("Contrast on %1: %2")
            .arg(QString::fromStdString(ColorToHtml(background, ctsBare)),
                 QString::fromStdString(ContrastRatioText(ratio))),
        QStringLiteral("Normal text: ") + Levels(ratio, tsNormal),
        QStringLiteral("Large text: ") + Levels(ratio, tsLarge),
    };
}

// An unlisted control gives an empty string.
QString ColorToolTips::ToolTipText(const QWidget *control) const
{
    const TElement *element = Find(control);
    return element ? Facts(*element).join(QLatin1Char('\n')) : QString();
}

void ColorToolTips::UpdateDescriptions()
{
    for (const TElement &element : elements_)
        UpdateDescription(element);
}

void ColorToolTips::UpdateDescription(const TElement &element)
{
    // The same facts as in the tool tip, but joined into sentences: the lines "A" and "B" become
    // "A. B." for a screen reader.
    QString description = Facts(element).join(QStringLiteral(". ")) + QLatin1Char('.');
    if (!element.description.isEmpty())
        description = element.description + QLatin1Char(' ') + description;
    // Qt tells a listening screen reader of every call, so only real changes.
    if (element.control->accessibleDescription() != description)
        element.control->setAccessibleDescription(description);
}

bool ColorToolTips::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip: {
        const TElement *element = Find(watched);
        if (!element)
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        // Tied to the control's box, so moving onto a neighbour asks again.
        QToolTip::showText(help->globalPos(), ToolTipText(element->control), element->control,
                           element->control->rect());
        // Handled here, so the control does not go on to show a tool tip of its own.
        return true;
    }
    case QEvent::PaletteChange:
        // Every colour change of a sample or the swatch goes through its palette;
        // a new background changes the contrast of all five texts, any other
        // colour only its own element's facts. The swatch changes at every
        // slider step, so it must not renew the other six.
        if (const TElement *element = Find(watched)) {
            if (element->role == TRole::Background)
                UpdateDescriptions();
            else
                UpdateDescription(*element);
        }
        // Passed on, as the control itself still has to react to its new palette.
        return false;
    default:
        return false;
    }
}

} // namespace velumo
