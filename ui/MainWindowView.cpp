// The View menu: a simulation of colour vision for the sample page and the
// swatch. It changes how their colours are drawn and what their tooltips tell,
// never the colours themselves, so the generated code stays as it is.

#include "core/SimulatedColor.h"
#include "core/VisionSimulation.h"
#include "ui/MainWindow.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/SampleToolTips.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Panel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace velumo
{

namespace
{

using D = VisionDeficiency;

// An entry of the simulation menu; the mnemonics are pressed inside the open
// menu, so they take no key from the window.
struct SimulationEntry {
    const char *name;
    const char *text;
    VisionSimulation simulation;
};

constexpr SimulationEntry Dichromacies[] = {
    {"protanopiaAction", "&Protanopia", {D::Protanomaly, MaxSeverityTenths}},
    {"deuteranopiaAction", "&Deuteranopia", {D::Deuteranomaly, MaxSeverityTenths}},
    {"tritanopiaAction", "&Tritanopia", {D::Tritanomaly, MaxSeverityTenths}},
    {"achromatopsiaAction", "&Achromatopsia", {D::Achromatopsia}},
};

// The anomalies below full severity, each a submenu of severities.
struct AnomalyEntry {
    const char *name; // the submenu's; its entries add the severity: "protanomaly30Action"
    const char *text;
    VisionDeficiency deficiency;
};

constexpr AnomalyEntry Anomalies[] = {
    {"protanomaly", "P&rotanomaly", D::Protanomaly},
    {"deuteranomaly", "D&euteranomaly", D::Deuteranomaly},
    {"tritanomaly", "Tr&itanomaly", D::Tritanomaly},
};

} // namespace

void MainWindow::buildViewMenu()
{
    windowDescription_ = accessibleDescription();
    auto *view = new QMenu(QStringLiteral("View"), this);
    view->setObjectName(QStringLiteral("viewMenu"));
    // Before Help, whatever other menus come first.
    QAction *before = nullptr;
    if (auto *help = findChild<QMenu *>(QStringLiteral("helpMenu")))
        before = help->menuAction();
    menuBar_->insertMenu(before, view);
    connect(view, &QMenu::aboutToShow, this, &MainWindow::fillViewMenu);
}

void MainWindow::fillViewMenu()
{
    auto *view = findChild<QMenu *>(QStringLiteral("viewMenu"));
    if (!view || !view->isEmpty())
        return;
    QMenu *simulate = view->addMenu(QStringLiteral("&Simulate Colour Vision"));
    simulate->setObjectName(QStringLiteral("colourVisionMenu"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const auto add = [this, group](QMenu *menu, const QString &name, const QString &text,
                                   VisionSimulation simulation) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, simulation] { runGuarded([&] { simulationChosen(simulation); }); });
        return action;
    };

    add(simulate, QStringLiteral("normalVisionAction"), QStringLiteral("&Normal vision"), {D::None})
        ->setChecked(true);
    simulate->addSeparator();
    for (const SimulationEntry &entry : Dichromacies)
        add(simulate, QLatin1String(entry.name), QString::fromUtf8(entry.text), entry.simulation);
    simulate->addSeparator();
    for (const AnomalyEntry &anomaly : Anomalies) {
        QMenu *severities = simulate->addMenu(QString::fromUtf8(anomaly.text));
        severities->setObjectName(QLatin1String(anomaly.name) + QStringLiteral("Menu"));
        for (int tenths = 1; tenths < MaxSeverityTenths; ++tenths) {
            // The first digit is the mnemonic: 3 for 30 %.
            add(severities, QLatin1String(anomaly.name) + QString::number(tenths * 10) + "Action",
                QStringLiteral("&%1 %").arg(tenths * 10), {anomaly.deficiency, tenths});
        }
    }
}

void MainWindow::simulationChosen(VisionSimulation simulation)
{
    const bool on = simulation.deficiency != VisionDeficiency::None;
    // The tooltips first: the palette changes below renew the descriptions.
    toolTips_->setSimulation(simulation);
    DisplayTransform transform;
    if (on)
        transform = [simulation](Color color) {
            return simulateColor(color, simulation);
        };
    samplePage_->setDisplayTransform(transform);
    for (Label *text : textSamples_)
        text->setDisplayTransform(transform);
    swatch_->setDisplayTransform(transform);

    const QString name = QString::fromUtf8(simulationName(simulation));
    samplePage_->setCornerText(on ? name : QString());
    QString description = windowDescription_;
    if (on) {
        if (!description.isEmpty())
            description += QLatin1Char(' ');
        description += QStringLiteral("The sample page and the swatch show their colours as seen "
                                      "with %1; the generated code keeps the colours themselves.")
                           .arg(QString::fromUtf8(simulationNameInText(simulation)));
    }
    setAccessibleDescription(description);
}

} // namespace velumo
