/*
 * Builds the main window and joins its parts, which mostly know each other only through signals
 * connected here. The page's colors live in one shared PageColors; the mixer, the sample page and
 * the generator are handed it when they are made, so it has to exist first. Colors pasted, typed,
 * picked, dropped on the swatch or chosen again from the recent ones all pass through takeColor
 * into the mixer, while a drop on a sample goes straight to that sample. Work that can wait for
 * the window to be up runs once, after the first show.
 */
#include "ui/MainWindow.h"

#include "ui/AboutBox.h"
#include "ui/help/HelpContents.h"
#include "ui/intake/ColorDragSource.h"
#include "ui/intake/ColorDropTarget.h"
#include "ui/intake/ColorEntryDialog.h"
#include "ui/intake/ScreenColorPicker.h"
#include "ui/intake/TakenColor.h"
#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"
#include "ui/runtime/Application.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/Option.h"
#include "ui/widgets/QtColor.h"
#include "ui/widgets/StatusBar.h"
#include "ui/window/Generator.h"
#include "ui/window/MainWindowControls.h"
#include "ui/window/Mixer.h"
#include "ui/window/PageColors.h"
#include "ui/window/ReadableColors.h"
#include "ui/window/SamplePage.h"
#include "ui/window/SampleToolTips.h"
#include "ui/window/SimulationNames.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace velumo
{

namespace
{

// Design units, multiplied by the layout scale before use; at 120 dpi the client area comes out at
// exactly 511 by 395.
constexpr QSize ClientSize{511, 395};
constexpr QPoint ScreenPosition{207, 181};

// Chains the controls pair by pair: for a, b, c it sets a to b, then b to c. The pairs must go in
// this order, as each call builds on the one before. With fewer than two controls it does nothing.
void setUpTabOrder(const MainWindowControls &controls)
{
    const auto order = mainWindowTabOrder(controls);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : MainWindow(screenDpi(), parent) {}

// Out of line, where the About box is a complete type.
MainWindow::~MainWindow() = default;

// Order matters here: the controls come first, then the colors, then the parts that take both, and
// the connections only once the members they use are set. The dpi is kept because the About box is
// laid out later, on first use.
MainWindow::MainWindow(double dpi, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      dpi_(dpi)
{
    const LayoutScale scale = windowLayout(dpi);
    setFont(scale.windowFont());
    setWindowTitle(Application::title());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(scale.scaled(ClientSize.width()), scale.scaled(ClientSize.height()));
    setCentralWidget(client);
    const MainWindowControls controls = buildMainWindowControls(client, scale);
    // Fixed size: the client area plus the menu bar, and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeAtScreenPixels(this, ScreenPosition);
    // Kept before any simulation adds its sentence, so simulationChosen can start again from the
    // plain description.
    windowDescription_ = accessibleDescription();

    colors_ = new PageColors(this);
    mixer_ = new Mixer(controls, colors_, this);
    samplePage_ = new SamplePage(controls, colors_, this);
    generator_ = new Generator(controls, colors_, this);
    menus_ = new Menus(menuBar(), this);
    statusBar_ = controls.statusBar;
    connect(controls.outputArea, &CodeArea::insertionRefused, statusBar_,
            &StatusBar::setSimpleText);
    // Takes the page and texts from samplePage_, so it can only be made after it.
    toolTips_ = new SampleToolTips(controls.swatch, samplePage_->page(), samplePage_->texts(),
                                   colors_, this);
    picker_ = new ScreenColorPicker(this);
    new ReadableColors(menus_, colors_, mixer_, toolTips_, statusBar_, this);
    connectComponents(new ColorDropTarget(mixer_->swatch()));
    setUpTabOrder(controls);
    controls.simpleOption->setFocus();
}

// Makes the connections between the finished parts. The swatch's drop target is passed in, while
// those of the samples are made here, one for each row of the sample table.
void MainWindow::connectComponents(ColorDropTarget *drops)
{
    // Fields, then swatch, then samples, then generated code.
    connect(samplePage_, &SamplePage::hint, statusBar_, &StatusBar::setSimpleText);
    // The sample asks for the swatch's color without knowing it; the mixed color is looked up when
    // the signal comes.
    connect(samplePage_, &SamplePage::swatchColorWanted, colors_,
            [this](SampleElement element) { colors_->giveSample(element, colors_->mixed()); });
    // Every color given whole, to the page or to the mixer.
    connect(colors_, &PageColors::colorGiven, this, &MainWindow::remember);
    for (const SamplePage::SampleRow &row : SamplePage::sampleTable()) {
        auto *target = new ColorDropTarget(samplePage_->widget(row.element));
        // The element is copied into the lambda, which outlives the loop's row.
        connect(target, &ColorDropTarget::dropped, this,
                [this, element = row.element](const TakenColor &taken) {
                    dropOnSample(element, taken);
                });
    }
    // The field texts are read at the click, so the code is generated from what the fields hold
    // then.
    connect(generator_, &Generator::generateClicked, this,
            [this] { generator_->generate(mixer_->fieldTexts()); });

    connect(menus_, &Menus::commandTriggered, this, &MainWindow::commandTriggered);
    connect(menus_, &Menus::copyColorAsTriggered, this, &MainWindow::copyColorAs);
    connect(menus_, &Menus::giveSwatchColorTriggered, samplePage_, &SamplePage::doubleClick);
    connect(menus_, &Menus::simulationChosen, this, &MainWindow::simulationChosen);
    // The texts are made anew each time the entries are shown, so they match the color mixed at
    // that moment.
    connect(menus_, &Menus::copyEntriesShown, this,
            [this] { menus_->showCopyTexts(rgbOf(colors_->mixed())); });
    connect(menus_, &Menus::recentColorChosen, this, [this](Rgb color) {
        takeColor(
            {color,
             tr("Took %1 again: %2").arg(hexText(color), QString::fromStdString(cssRgb(color)))});
    });

    QWidget *swatch = mixer_->swatch();
    // With this policy Qt emits customContextMenuRequested, whose point is relative to the swatch;
    // popup needs it in screen coordinates.
    swatch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(swatch, &QWidget::customContextMenuRequested, this,
            [this, swatch](QPoint at) { menus_->swatchMenu()->popup(swatch->mapToGlobal(at)); });
    new ColorDragSource(swatch, [this] { return rgbOf(colors_->mixed()); });
    connect(drops, &ColorDropTarget::dropped, this, &MainWindow::takeColor);
    // While the user aims, the mixer only previews the color. Both ways a pick can end, picked and
    // nothingPicked, must call endPreview, or the preview would stay.
    connect(picker_, &ScreenColorPicker::aimed, this,
            [this](const QColor &color) { mixer_->previewColor(fromQColor(color)); });
    connect(picker_, &ScreenColorPicker::picked, this, [this](const QColor &color) {
        mixer_->endPreview();
        takeColor(pickedColor(color));
    });
    connect(picker_, &ScreenColorPicker::alreadyPicking, statusBar_, &StatusBar::setSimpleText);
    connect(picker_, &ScreenColorPicker::nothingPicked, this, [this](const QString &why) {
        mixer_->endPreview();
        statusBar_->setSimpleText(tr("Nothing picked: %1").arg(why));
    });
}

// Runs at every show, but everything after the exchange only at the first, so showing the window
// again neither moves it nor repeats the set-up.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(shown_, true))
        return;
    // At the designed place unless that would put part of it off the screen.
    keepOnScreen(this);
    // Without a window manager (or with one that does not do it) nothing else
    // would give the new window the keyboard.
    activateWindow();
    // A zero timer fires from the event loop, so finishSetUp runs after this show event has been
    // handled.
    QTimer::singleShot(0, this, &MainWindow::finishSetUp);
}

void MainWindow::finishSetUp()
{
    generator_->setTabStops();
    menus_->fillSimulationMenu();
}

// Finds the handler in the table by a linear search. Each command has one row, so at most one
// handler runs, and a command without a row does nothing; a new command needs its row here.
void MainWindow::commandTriggered(Menus::Command command)
{
    using Handler = void (MainWindow::*)();
    struct CommandRow {
        Menus::Command command;
        Handler handler;
    };
    static constexpr CommandRow Commands[] = {
        {Menus::Command::Exit, &MainWindow::exitTriggered},
        {Menus::Command::PasteColor, &MainWindow::pasteColorTriggered},
        {Menus::Command::EnterColor, &MainWindow::enterColorTriggered},
        {Menus::Command::PickColor, &MainWindow::pickColorTriggered},
        {Menus::Command::Contents, &MainWindow::contentsTriggered},
        {Menus::Command::About, &MainWindow::aboutTriggered},
    };
    for (const CommandRow &row : Commands) {
        if (row.command == command)
            (this->*row.handler)();
    }
}

void MainWindow::exitTriggered()
{
    close();
}

void MainWindow::pasteColorTriggered()
{
    takeColor(colorFromMimeData(QApplication::clipboard()->mimeData(), Intake::Paste));
}

void MainWindow::enterColorTriggered()
{
    // The dialog is made on first use and kept, so its signals are connected just once; connecting
    // at every opening would take an entered color several times.
    if (!entryDialog_) {
        entryDialog_ = new ColorEntryDialog(this);
        connect(entryDialog_, &ColorEntryDialog::entered, this, &MainWindow::takeColor);
        // Without a window manager nothing else gives the keyboard back.
        connect(entryDialog_, &QDialog::finished, this, [this] { activateWindow(); });
    }
    entryDialog_->openWith(rgbOf(colors_->mixed()));
}

void MainWindow::pickColorTriggered()
{
    // A pick already open says so itself.
    if (!picker_->isPicking()) {
        // Set before pick() is called, so that a message the picker sends from within that call
        // replaces this one and is not overwritten by it.
        statusBar_->setSimpleText(tr("Picking: click or press Enter to take a color, Esc cancels"));
    }
    picker_->pick();
}

void MainWindow::contentsTriggered()
{
    const QString helpFile = Application::helpFile();
    if (helpFile.isEmpty())
        return;
    showHelpContents(this, helpFile);
}

// Builds the box on the first call and returns the same one afterwards. It has no parent widget;
// the unique_ptr owns it.
AboutBox &MainWindow::aboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<AboutBox>(dpi_);
    return *aboutBox_;
}

void MainWindow::aboutTriggered()
{
    aboutBox().showModal();
}

void MainWindow::copyColorAs(ColorForm form)
{
    // No text means the form has nothing to offer for this color; the clipboard then keeps what it
    // held.
    const std::optional<QString> text = colorFormText(form, rgbOf(colors_->mixed()));
    if (!text) {
        statusBar_->setSimpleText(tr("Nothing copied: the color has no CSS name"));
        return;
    }
    QApplication::clipboard()->setText(*text);
    statusBar_->setSimpleText(tr("Copied %1").arg(*text));
}

// The common end for colors from outside. Without an rgb value the mixer stays as it is and only
// the status tells why; with one, the status is set last, so it replaces any hint the change
// itself brought up.
void MainWindow::takeColor(const TakenColor &taken)
{
    if (taken.rgb)
        mixer_->takeColor(*taken.rgb);
    statusBar_->setSimpleText(taken.status);
}

// Like takeColor, but the color goes to the one sample and bypasses the mixer.
void MainWindow::dropOnSample(SampleElement element, const TakenColor &taken)
{
    if (taken.rgb)
        colors_->giveSample(element, colorOf(*taken.rgb));
    statusBar_->setSimpleText(taken.status);
}

// Called for each colorGiven, and hands the menu the whole updated list.
void MainWindow::remember(Rgb color)
{
    recentColors_.add(color);
    menus_->showRecentColors(recentColors_.colors());
}

// Passes the choice to all three parts that show colors, so they agree, then describes it for
// assistive tools.
void MainWindow::simulationChosen(VisionSimulation simulation)
{
    toolTips_->setSimulation(simulation);
    samplePage_->setSimulation(simulation);
    mixer_->setSimulation(simulation);

    // Built from the saved description, not the current one: going from one simulation to another
    // replaces the sentence instead of adding a second, and None brings back the plain text.
    QString description = windowDescription_;
    if (simulation.deficiency != VisionDeficiency::None) {
        if (!description.isEmpty())
            description += QLatin1Char(' ');
        description += tr("The sample page and the swatch show their colors as seen "
                          "with %1; the generated code keeps the colors themselves.")
                           .arg(shownSimulationNameInText(simulation));
    }
    setAccessibleDescription(description);
}

} // namespace velumo
