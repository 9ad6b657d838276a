// Timings of the windows in process, on the offscreen platform: building each
// window to its first painted frame, one slider step with the swatch repaint,
// and Generate (with and without Copy) in every mode.
//
// Every benchmark first checks that the window did what is timed (the field
// was rewritten, the swatch was painted, the code was written and copied) and
// reports an error instead of a figure when it did not.

#include "bench/FindControl.h"
#include "core/Color.h"
#include "core/VisionSimulation.h"
#include "ui/AboutBox.h"
#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"
#include "ui/runtime/Application.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace velumo;

namespace
{

using bench::find;

// Counts the paint events a widget receives.
class paintCounter : public QObject
{
public:
    explicit paintCounter(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Renders the whole window into an image, as the first frame on screen.
void paintFrame(QWidget *window, QImage &frame)
{
    if (frame.size() != window->size())
        frame = QImage(window->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&frame);
    window->render(&painter);
}

// Lets deferred deletions and posted events of a closed window finish.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class Window> void BM_BuildToFirstFrame(benchmark::State &state)
{
    QImage frame;
    for (auto _ : state) {
        auto window = std::make_unique<Window>();
        window->show();
        paintFrame(window.get(), frame);
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        window.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK_TEMPLATE(BM_BuildToFirstFrame, MainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_BuildToFirstFrame, AboutBox)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration is a full sweep of the red slider, 0 to 255 and back to 0: 510
// position changes, each rewriting the field, recomposing the color and
// repainting the swatch. The per_step counter is the time of one of them.
// With pending, each step also delivers the update the window has queued for
// itself (slider, field and swatch), as the event loop would during a drag.
// With a simulation (a View menu entry), the swatch is drawn as seen with it.
void BM_SliderSweep(benchmark::State &state, bool pending, const char *simulation)
{
    MainWindow window;
    window.show();
    // The View menu's entries come once the window is up.
    QCoreApplication::processEvents();
    QColor red(255, 0, 0);
    VisionSimulation seen{VisionDeficiency::None};
    if (simulation != nullptr) {
        seen = {VisionDeficiency::Deuteranomaly, MaxSeverityTenths};
        find<QAction>(&window, simulation)->trigger();
        // Deuteranopia sees full red so, by the matrices of Machado, Oliveira
        // and Fernandes (2009), worked out apart from this code.
        red = QColor(163, 144, 0);
    }
    auto *slider = find<QScrollBar>(&window, "redSlider");
    auto *field = find<QLineEdit>(&window, "redField");
    auto *swatch = find<QWidget>(&window, "swatch");
    auto *paints = new paintCounter(swatch);
    QCoreApplication::processEvents();

    std::vector<int> sweep;
    for (int v = 1; v <= 255; ++v)
        sweep.push_back(v);
    for (int v = 254; v >= 0; --v)
        sweep.push_back(v);
    const auto steps = static_cast<std::int64_t>(sweep.size());
    // A step whose red the simulation draws as the last one's has nothing new
    // to paint, and Qt paints nothing.
    std::int64_t drawnChanges = 0;
    Rgb drawn = simulate(Rgb{}, seen);
    for (int v : sweep) {
        const Rgb next = simulate({static_cast<std::uint8_t>(v), 0, 0}, seen);
        drawnChanges += next != drawn ? 1 : 0;
        drawn = next;
    }

    auto step = [&](int v) {
        slider->setValue(v);
        if (pending)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        else
            swatch->repaint();
    };

    // Before timing: a step must rewrite the field and paint the swatch in
    // the new color, read back from the swatch's own frame.
    step(255);
    const QColor painted =
        swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
    if (field->text() != QLatin1String("255") || painted != red) {
        state.SkipWithError("a slider step did not rewrite the field and repaint the swatch");
        return;
    }
    step(0);

    const int paintsBefore = paints->count;
    std::int64_t sweeps = 0;
    for (auto _ : state) {
        for (int v : sweep)
            step(v);
        ++sweeps;
    }
    const auto swatchPaints = static_cast<double>(paints->count - paintsBefore);
    if (swatchPaints < static_cast<double>(sweeps * drawnChanges))
        state.SkipWithError("the swatch was not repainted at every step that changes its color");
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
    state.counters["swatch_paints_per_step"] = swatchPaints / static_cast<double>(sweeps * steps);
}
BENCHMARK_CAPTURE(BM_SliderSweep, swatch_repaint, false, nullptr)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderSweep, pending_updates, true, nullptr)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderSweep, swatch_repaint_deuteranopia, false, "deuteranopiaAction")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SliderSweep, pending_updates_deuteranopia, true, "deuteranopiaAction")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

struct ModeSetup {
    const char *option;
    int cssIndex; // -1: the option has no CSS list
    const char *expectedStart;
};

const ModeSetup Modes[] = {
    {"simpleOption", -1, "#FF8040"},
    {"bodyOption", -1, "<BODY BGCOLOR=\"Silver\""},
    {"cssOption", 0, "BODY\t\t{background-color: Silver; color: Black;}"},
    {"cssOption", 1, "background: #FF8040"},
    {"cssOption", 2, "background-color: #FF8040"},
    {"cssOption", 3, "border-color: #FF8040"},
    {"cssOption", 4, "color: #FF8040"},
};

// Generate into an emptied output area (a text equal to the area's would be
// left alone, which is not the case worth timing), then repaint the area; with
// copy, also Copy to clipboard. Emptying the area is not timed.
void BM_Generate(benchmark::State &state, const ModeSetup &mode, bool copy)
{
    MainWindow window;
    window.show();
    auto *generate = find<QPushButton>(&window, "generateButton");
    auto *copyButton = find<QPushButton>(&window, "copyButton");
    auto *clearButton = find<QPushButton>(&window, "clearButton");
    auto *output = find<QPlainTextEdit>(&window, "outputArea");
    find<QLineEdit>(&window, "redField")->setText("255");
    find<QLineEdit>(&window, "greenField")->setText("128");
    find<QLineEdit>(&window, "blueField")->setText("64");
    find<QRadioButton>(&window, mode.option)->click();
    if (mode.cssIndex >= 0)
        find<QComboBox>(&window, "cssPropertyList")->setCurrentIndex(mode.cssIndex);
    QCoreApplication::processEvents();

    QClipboard *clipboard = QGuiApplication::clipboard();
    bool checked = false;
    for (auto _ : state) {
        state.PauseTiming();
        clearButton->click();
        clipboard->clear();
        state.ResumeTiming();

        generate->click();
        output->repaint();
        if (copy)
            copyButton->click();

        if (!checked) {
            state.PauseTiming();
            checked = true;
            const QString text = output->toPlainText();
            if (!text.startsWith(QString::fromUtf8(mode.expectedStart))) {
                state.SkipWithError(("unexpected output: " + text.toStdString()).c_str());
                break;
            }
            if (copy && clipboard->text() != text) {
                state.SkipWithError("the clipboard does not hold the output");
                break;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK_CAPTURE(BM_Generate, simple, Modes[0], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, body, Modes[1], false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_0_rule_set, Modes[2], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_1, Modes[3], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_2, Modes[4], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_3, Modes[5], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_4, Modes[6], false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, simple_and_copy, Modes[0], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, body_and_copy, Modes[1], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_0_and_copy, Modes[2], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_1_and_copy, Modes[3], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_2_and_copy, Modes[4], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_3_and_copy, Modes[5], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Generate, css_4_and_copy, Modes[6], true)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// The offscreen platform complains at every fixed-size window it shows; the
// complaint would bury the figures.
QtMessageHandler standardHandler = nullptr;

void dropSizeHintNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    standardHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(dropSizeHintNotices);
    // As the program itself starts.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    velumo::setUpProgram();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
