// The output area against the plain string model of tests/ui, for a long run:
//   code_area_edit_run [steps] [seed]
// (120,000 steps and seed 1 unless given). Prints the steps a second, or where the area parted
// from the model, and exits 1 then.

#include "tests/ui/RandomEdits.h"
#include "ui/widgets/CodeArea.h"

#include <chrono>
#include <cstdio>

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const int steps = arguments.size() > 1 ? arguments[1].toInt() : 120'000;
    const quint32 seed = arguments.size() > 2 ? arguments[2].toUInt() : 1;

    velumo::CodeArea area;
    // The model knows lines, not rows.
    area.setLineWrapMode(QPlainTextEdit::NoWrap);
    area.setTabChangesFocus(false);
    area.resize(509, 151);
    area.show();
    const auto start = std::chrono::steady_clock::now();
    const QString failure = runRandomEdits(
        &area, {.seed = seed, .steps = steps, .bound = velumo::CodeArea::MaxCharacters});
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!failure.isEmpty()) {
        std::printf("seed %u: %s\n", seed, qPrintable(failure));
        return 1;
    }
    std::printf("seed %u: %d steps in %.1f s (%.0f a second), the area followed the model\n", seed,
                steps, seconds, steps / seconds);
    return 0;
}
