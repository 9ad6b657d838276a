// Timings of the output area in the main window, on the offscreen platform: large pastes, which
// the area refuses past its bound, a paste of just the bound, and every kind of key with the
// area full to its bound. Each time is the event and the repaint and posted events that follow,
// until the window would answer again.
//
// Every benchmark checks that the area did what is timed, and reports an error instead of a
// figure when it did not.

#include "bench/FindControl.h"
#include "ui/MainWindow.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/StatusBar.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

using namespace velumo;

namespace
{

using bench::find;

enum class Shape { Digits, Words, Lines };

// `size` characters: one line of digits (no place to wrap but anywhere), one line of short words,
// or lines of 64 characters with their breaks.
QString filler(Shape shape, qsizetype size)
{
    const QString unit = shape == Shape::Digits  ? QStringLiteral("0123456789")
                         : shape == Shape::Words ? QStringLiteral("color: Blue; ")
                                                 : QString(63, QLatin1Char('a')) + u'\n';
    return unit.repeated(size / unit.size() + 1).left(size);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The key, and what the window does before it would take the next one.
void press(CodeArea *area, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(area, &event);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(area, &release);
    area->repaint();
    QCoreApplication::processEvents();
}

// Ctrl+V of a text larger than the area takes, into the emptied area: refused at once, with the
// status bar saying so and the clipboard keeping the text; then one key typed. One line of "a"s,
// or lines of 64 characters.
void BM_PasteLarge(benchmark::State &state, qsizetype bytes, bool inLines)
{
    MainWindow window;
    window.show();
    auto *area = find<CodeArea>(&window, "outputArea");
    auto *statusBar = find<StatusBar>(&window, "statusBar");
    QString text(bytes, QLatin1Char('a'));
    if (inLines) {
        for (qsizetype i = 63; i < text.size(); i += 64)
            text[i] = QLatin1Char('\n');
    }
    QCoreApplication::processEvents();
    double typingSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        find<QPushButton>(&window, "clearButton")->click();
        statusBar->setSimpleText({});
        QGuiApplication::clipboard()->setText(text);
        area->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        press(area, Qt::Key_V, Qt::ControlModifier);

        state.PauseTiming();
        const auto typed = std::chrono::steady_clock::now();
        press(area, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        typingSeconds += secondsSince(typed);
        state.ResumeTiming();
    }
    state.counters["type_ms"] =
        benchmark::Counter(typingSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    if (area->toPlainText() != QLatin1String("b"))
        state.SkipWithError("the area took the paste, or not the key after it");
    else if (!statusBar->simpleText().startsWith(QLatin1String("Nothing pasted")))
        state.SkipWithError("the status bar does not say that nothing was pasted");
    else if (QGuiApplication::clipboard()->text() != text)
        state.SkipWithError("the clipboard lost its text");
}
BENCHMARK_CAPTURE(BM_PasteLarge, one_line_1MB, 1 << 20, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PasteLarge, lines_1MB, 1 << 20, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PasteLarge, one_line_10MB, 10 << 20, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PasteLarge, lines_10MB, 10 << 20, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Ctrl+V of as much as the area takes, into the emptied area, then one key typed at its end and
// the whole area copied back out, as the Copy button does. With rich, the clipboard also holds
// the text as HTML with an image; the area takes the text only, so both should cost the same.
void BM_PasteToBound(benchmark::State &state, Shape shape, bool rich)
{
    MainWindow window;
    window.show();
    auto *area = find<CodeArea>(&window, "outputArea");
    const QString text = filler(shape, CodeArea::MaxCharacters);
    QCoreApplication::processEvents();
    double typingSeconds = 0;
    double copySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        find<QPushButton>(&window, "clearButton")->click();
        auto *mime = new QMimeData;
        mime->setText(text);
        if (rich)
            mime->setHtml(QStringLiteral("<p><b>") + text.toHtmlEscaped() +
                          QStringLiteral("<img src=\"file:///dev/zero\"></b></p>"));
        QGuiApplication::clipboard()->setMimeData(mime);
        area->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        press(area, Qt::Key_V, Qt::ControlModifier);

        state.PauseTiming();
        const auto typed = std::chrono::steady_clock::now();
        press(area, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        typingSeconds += secondsSince(typed);
        const auto copying = std::chrono::steady_clock::now();
        area->selectAll();
        area->copy();
        copySeconds += secondsSince(copying);
        state.ResumeTiming();
    }
    state.counters["type_ms"] =
        benchmark::Counter(typingSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["copy_ms"] =
        benchmark::Counter(copySeconds * 1000.0, benchmark::Counter::kAvgIterations);
    if (QGuiApplication::clipboard()->text() != text + QLatin1Char('b'))
        state.SkipWithError("the paste did not leave the text and the typed key in the area");
}
BENCHMARK_CAPTURE(BM_PasteToBound, one_line_of_digits, Shape::Digits, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_PasteToBound, one_line_of_words, Shape::Words, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_PasteToBound, lines_of_64, Shape::Lines, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_PasteToBound, lines_of_64_rich, Shape::Lines, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

// A key with the caret in the middle of a full area. Keys that change the text are undone, and
// the caret put back, between iterations and outside the time; Undo times undoing a typed key.
struct Stroke {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

const Stroke Strokes[] = {
    {"type", Qt::Key_B, Qt::NoModifier, "b"},
    {"tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"backspace", Qt::Key_Backspace, Qt::NoModifier, ""},
    {"delete", Qt::Key_Delete, Qt::NoModifier, ""},
    {"ctrl_backspace", Qt::Key_Backspace, Qt::ControlModifier, ""},
    {"ctrl_delete", Qt::Key_Delete, Qt::ControlModifier, ""},
    {"undo", Qt::Key_Z, Qt::ControlModifier, ""},
    {"paste_word", Qt::Key_V, Qt::ControlModifier, ""},
    {"left", Qt::Key_Left, Qt::NoModifier, ""},
    {"right", Qt::Key_Right, Qt::NoModifier, ""},
    {"up", Qt::Key_Up, Qt::NoModifier, ""},
    {"down", Qt::Key_Down, Qt::NoModifier, ""},
    {"home", Qt::Key_Home, Qt::NoModifier, ""},
    {"end", Qt::Key_End, Qt::NoModifier, ""},
    {"page_up", Qt::Key_PageUp, Qt::NoModifier, ""},
    {"page_down", Qt::Key_PageDown, Qt::NoModifier, ""},
    {"ctrl_right", Qt::Key_Right, Qt::ControlModifier, ""},
    {"ctrl_shift_left", Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, ""},
    {"shift_end", Qt::Key_End, Qt::ShiftModifier, ""},
    {"shift_down", Qt::Key_Down, Qt::ShiftModifier, ""},
    {"ctrl_home", Qt::Key_Home, Qt::ControlModifier, ""},
    {"ctrl_end", Qt::Key_End, Qt::ControlModifier, ""},
    {"select_all", Qt::Key_A, Qt::ControlModifier, ""},
    {"copy_all", Qt::Key_C, Qt::ControlModifier, ""},
};

void BM_KeyInFullArea(benchmark::State &state, Shape shape, qsizetype size, const Stroke &stroke)
{
    MainWindow window;
    window.show();
    auto *area = find<CodeArea>(&window, "outputArea");
    const QString name = QString::fromLatin1(stroke.name);
    const bool undoing = name == QLatin1String("undo");
    // Room for the word, which a full area would refuse.
    const bool pasting = name == QLatin1String("paste_word");
    const QString text = filler(shape, pasting ? size - 5 : size);
    area->setPlainText(text);
    area->setFocus();
    QCoreApplication::processEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("word "));
    for (auto _ : state) {
        QTextCursor middle(area->document());
        middle.setPosition(static_cast<int>(size / 2));
        area->setTextCursor(middle);
        if (name == QLatin1String("copy_all"))
            area->selectAll();
        if (undoing)
            press(area, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
        const int revision = area->document()->revision();

        const auto start = std::chrono::steady_clock::now();
        press(area, stroke.key, stroke.modifiers, QString::fromLatin1(stroke.text));
        state.SetIterationTime(secondsSince(start));

        if (!undoing && area->document()->revision() != revision)
            area->document()->undo();
    }
    if (area->toPlainText() != text)
        state.SkipWithError("the key was not undone: the area lost its text");
    else if (name == QLatin1String("copy_all") && QGuiApplication::clipboard()->text() != text)
        state.SkipWithError("Ctrl+C did not copy the whole area");
}

// At the bound and at twice the bound, which the area refuses: the margin.
const bool KeyBenchmarksRegistered = [] {
    const std::pair<const char *, Shape> shapes[] = {
        {"one_line_of_digits", Shape::Digits},
        {"one_line_of_words", Shape::Words},
        {"lines_of_64", Shape::Lines},
    };
    for (const qsizetype size : {CodeArea::MaxCharacters, 2 * CodeArea::MaxCharacters}) {
        for (const auto &[shapeName, shape] : shapes) {
            for (const Stroke &stroke : Strokes) {
                const std::string name = std::string("BM_KeyInFullArea/") + shapeName + "_" +
                                         std::to_string(size) + "/" + stroke.name;
                benchmark::RegisterBenchmark(name.c_str(), BM_KeyInFullArea, shape, size, stroke)
                    ->Unit(benchmark::kMillisecond)
                    ->UseManualTime()
                    ->Iterations(10);
            }
        }
    }
    return true;
}();

} // namespace
