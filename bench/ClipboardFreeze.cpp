// How long the program waits on a clipboard owner that never answers: Paste
// Color, Ctrl+V in a field and Ctrl+V in the output area, each timed once on the running X11
// display, whose clipboard some other client should hold (see
// bench/clipboard_freeze.sh).

#include "ui/intake/TakenColor.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/TextField.h"

#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>

using namespace velumo;

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    const TakenColor taken =
        colorFromMimeData(QApplication::clipboard()->mimeData(), Intake::Paste);
    std::printf("Paste Color: %lld ms (%s)\n", static_cast<long long>(timer.elapsed()),
                qPrintable(taken.status));

    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    TextField field;
    field.show();
    QCoreApplication::processEvents();
    timer.restart();
    QCoreApplication::sendEvent(&field, &paste);
    std::printf("Ctrl+V in a field: %lld ms\n", static_cast<long long>(timer.elapsed()));

    CodeArea area;
    area.show();
    QCoreApplication::processEvents();
    timer.restart();
    QCoreApplication::sendEvent(&area, &paste);
    std::printf("Ctrl+V in the output area: %lld ms\n", static_cast<long long>(timer.elapsed()));
    return 0;
}
