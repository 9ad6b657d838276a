#pragma once

#include "core/ColorLogic.h"
#include "core/VisionSimulation.h"
#include "ui/layout/ControlTable.h"
#include "ui/layout/EventBinding.h"

#include <array>
#include <memory>
#include <optional>
#include <span>

#include <QKeyCombination>
#include <QMainWindow>

class QColor;
class QComboBox;
class QMenuBar;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace velumo
{

class AboutBox;
class Label;
class Panel;
class SampleToolTips;
class ScreenColorPicker;
class ScrollBar;
class StatusBar;
struct Rgb;
struct TakenColor;

// The six coloured elements of the sample page, in the order the generated
// code names them.
enum class SampleElement { Background, PlainText, NormalLink, VisitedLink, ActiveLink, HoverLink };

// The text forms Edit > Copy Colour As writes the mixed colour in.
enum class ColorForm { Hex, Rgb, Hsl, Name };

// The main window: the colour mixer, the sample page, the generation options
// and the output area. Its state lives in its controls.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Lays the window out for the given resolution (see LayoutScale).
    explicit MainWindow(double dpi, QWidget *parent = nullptr);
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The About box that Help > About... shows, a window of its own laid out
    // like this one. Built when first asked for, which keeps it off start-up.
    AboutBox &aboutBox();

    using Handler = void (MainWindow::*)();

    // A control's event and the handler that answers it.
    struct EventRow {
        const char *control;
        ControlEvent event;
        Handler handler;
    };

    // One element of the sample page: what a click on it tells in the status
    // bar; a double-click gives it the swatch colour.
    struct SampleRow {
        SampleElement element;
        const char *control;
        const char *statusText;
    };

    // One colour component: its field and its slider follow each other.
    struct ChannelRow {
        const char *field;
        const char *slider;
    };

    struct MenuRow {
        const char *menuName;
        const char *menuText;
        const char *name;
        const char *text;
        QKeyCombination shortcut{};
        Handler handler = nullptr;
        // An entry of a submenu: the submenu stands where its first entry would.
        const char *submenuName = nullptr;
        const char *submenuText = nullptr;
        // Entries without a handler of their own: they copy the mixed colour in
        // a form, or give it to a sample element as its double-click does.
        std::optional<ColorForm> copyForm{};
        std::optional<SampleElement> sample{};
    };

    static std::span<const ControlRow> controlTable();
    static std::span<const EventRow> eventTable();
    static std::span<const SampleRow> sampleTable();
    static std::span<const ChannelRow> channelTable();
    static std::span<const MenuRow> menuTable();
    static std::span<const char *const> tabOrder();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A channel's controls, in the channel table's order: red, green, blue.
    struct Channel {
        QLineEdit *field;
        ScrollBar *slider;
    };

    void buildMenu();
    void bindControls(const BuiltControls &controls);
    void connectEvents(const BuiltControls &controls);
    void setTabOrder(const BuiltControls &controls);

    void exitTriggered();

    // Colour mixer
    void sliderChanged(const Channel &channel);
    void fieldChanged(const Channel &channel);

    // Sample page
    void sampleClicked(const SampleRow &sample);
    void sampleDoubleClicked(const SampleRow &sample);
    SampleColors sampleColors() const;

    // Generation and output
    void simpleOptionClicked();
    void bodyOptionClicked();
    void cssOptionClicked();
    void generateButtonClicked();
    void copyButtonClicked();
    void clearButtonClicked();

    // Help
    void contentsTriggered();
    void aboutTriggered();

    // View: the simulation of colour vision changes only what is drawn.
    void buildViewMenu();
    // The View menu's entries, built once the window is up, off the start-up
    // path, or when the menu is first opened before that.
    void fillViewMenu();
    // What the first frame does without: the output area's tab stops (which
    // load its font), the View menu's entries.
    void finishSetUp();
    void simulationChosen(VisionSimulation simulation);

    QMenuBar *menuBar_ = nullptr;
    // Edit: colours taken in from outside the mixer, and the mixed colour
    // given out
    void setUpEdit();
    void runMenuRow(const MenuRow &row);
    void pasteColorTriggered();
    void pickColorTriggered();
    void copyColorAs(ColorForm form);
    void updateCopyEntries();
    void takeColor(const TakenColor &taken);
    void setMixerColor(Rgb rgb);
    Rgb mixedColor() const;

    Label *swatch_ = nullptr;
    QTextEdit *outputArea_ = nullptr;
    Panel *samplePage_ = nullptr;
    // The plain text and the four links, in SampleElement order.
    std::array<Label *, 5> textSamples_{};
    QRadioButton *simpleOption_ = nullptr;
    QRadioButton *bodyOption_ = nullptr;
    QRadioButton *cssOption_ = nullptr;
    QComboBox *cssPropertyList_ = nullptr;
    std::array<Channel, 3> channels_{};
    StatusBar *statusBar_ = nullptr;
    SampleToolTips *toolTips_ = nullptr;
    QString windowDescription_; // without the simulation
    QMenu *swatchMenu_ = nullptr;
    ScreenColorPicker *picker_ = nullptr;
    // While a taken colour is written into the three fields, the fields not yet
    // written would raise their errors; the mixer runs once after all three.
    bool takingColor_ = false;

    bool shown_ = false;
    double dpi_;
    std::unique_ptr<AboutBox> aboutBox_;
};

} // namespace velumo
