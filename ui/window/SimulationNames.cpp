/*
 * Gives the translated name of a color vision simulation, in a form for titles or one for use
 * inside a sentence. Both public functions go through name and differ only in the member of Names
 * they point it to. Normal vision and achromatopsia have one name each, while the three anomalies
 * change theirs with the severity.
 */
#include "ui/window/SimulationNames.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLocale>

namespace velumo
{

namespace
{

// The two spellings of one name; a pointer to member picks between them, so each lookup is written
// once for both.
struct Names {
    const char *title;
    const char *inText;
};

// clang-format off
// The whole deficiency, and below it the anomaly the severity is added to.
struct DeficiencyNames {
    VisionDeficiency deficiency;
    Names whole;
    Names partial;
};
constexpr DeficiencyNames Deficiencies[] = {
    {VisionDeficiency::Protanomaly,
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Protanopia"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "protanopia")},
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Protanomaly"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "protanomaly")}},
    {VisionDeficiency::Deuteranomaly,
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Deuteranopia"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "deuteranopia")},
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Deuteranomaly"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "deuteranomaly")}},
    {VisionDeficiency::Tritanomaly,
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Tritanopia"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "tritanopia")},
     {QT_TRANSLATE_NOOP("velumo::SimulationNames", "Tritanomaly"), QT_TRANSLATE_NOOP("velumo::SimulationNames", "tritanomaly")}},
};
constexpr Names NormalVision{QT_TRANSLATE_NOOP("velumo::SimulationNames", "Normal vision"),
                             QT_TRANSLATE_NOOP("velumo::SimulationNames", "normal vision")};
constexpr Names Achromatopsia{QT_TRANSLATE_NOOP("velumo::SimulationNames", "Achromatopsia"),
                              QT_TRANSLATE_NOOP("velumo::SimulationNames", "achromatopsia")};
// clang-format on

QString translated(const char *text)
{
    return QCoreApplication::translate("velumo::SimulationNames", text);
}

QString name(VisionSimulation simulation, const char *Names::*form)
{
    if (simulation.deficiency == VisionDeficiency::None)
        return translated(NormalVision.*form);
    if (simulation.deficiency == VisionDeficiency::Achromatopsia)
        return translated(Achromatopsia.*form);
    // Any deficiency not handled above needs a row in Deficiencies, as row is used without a check
    // for the end of the table.
    const auto *row =
        std::find_if(std::begin(Deficiencies), std::end(Deficiencies),
                     [&](const auto &r) { return r.deficiency == simulation.deficiency; });
    // Values out of range are pulled to the nearest limit, so anything above the maximum is named
    // as the whole deficiency and anything below 0 as 0 %.
    const int tenths = std::clamp(simulation.severityTenths, 0, MaxSeverityTenths);
    if (tenths == MaxSeverityTenths)
        return translated(row->whole.*form);
    // A severity of 6 tenths, below the maximum, gives "Protanomaly 60 %" as a title. The last
    // percent sign has no digit after it, so arg leaves it as it is.
    return QCoreApplication::translate("velumo::SimulationNames", "%1 %2 %",
                                       "an anomaly and its severity in percent")
        .arg(translated(row->partial.*form), QLocale().toString(tenths * 10));
}

} // namespace

QString shownSimulationName(VisionSimulation simulation)
{
    return name(simulation, &Names::title);
}

QString shownSimulationNameInText(VisionSimulation simulation)
{
    return name(simulation, &Names::inText);
}

} // namespace velumo
