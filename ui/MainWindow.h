#pragma once

#include "core/VisionSimulation.h"
#include "ui/intake/RecentColors.h"
#include "ui/window/Menus.h"

#include <memory>

#include <QMainWindow>

namespace velumo
{

class AboutBox;
class ColorDropTarget;
class ColorEntryDialog;
class Generator;
class Mixer;
class PageColors;
class SamplePage;
class SampleToolTips;
class ScreenColorPicker;
class StatusBar;
struct TakenColor;

// The main window: the mixer, the sample page, the generator and the menus,
// wired to each other through the page's colors they all show and read.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(MainWindow)

public:
    // Lays the window out for the given resolution (see LayoutScale).
    explicit MainWindow(double dpi, QWidget *parent = nullptr);
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The About box that Help > About... shows, a window of its own laid out
    // like this one. Built when first asked for, which keeps it off start-up.
    AboutBox &aboutBox();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectComponents(ColorDropTarget *drops);
    // What the first frame does without.
    void finishSetUp();

    void commandTriggered(Menus::Command command);
    void exitTriggered();
    void pasteColorTriggered();
    void enterColorTriggered();
    void pickColorTriggered();
    void contentsTriggered();
    void aboutTriggered();
    void copyColorAs(ColorForm form);
    void takeColor(const TakenColor &taken);
    void dropOnSample(SampleElement element, const TakenColor &taken);
    void remember(Rgb color);
    void simulationChosen(VisionSimulation simulation);

    PageColors *colors_;
    Mixer *mixer_;
    SamplePage *samplePage_;
    Generator *generator_;
    Menus *menus_;
    StatusBar *statusBar_;
    SampleToolTips *toolTips_;
    ScreenColorPicker *picker_;
    ColorEntryDialog *entryDialog_ = nullptr; // built when first asked for
    RecentColors recentColors_;
    QString windowDescription_; // without the simulation

    bool shown_ = false;
    double dpi_;
    std::unique_ptr<AboutBox> aboutBox_;
};

} // namespace velumo
