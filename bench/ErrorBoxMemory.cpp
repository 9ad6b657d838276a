// Resident memory across many error boxes: the main window with a failing
// field, Generate pressed again and again (or, with VELUMO_ERRORS_BY_TYPING,
// the field's text changed), each box closed once it is on the screen and
// painted (by done(), or with VELUMO_CLOSE_BY_KEY by Enter). Prints
// the resident size after a warm-up and after every further block of boxes; a
// box that leaves something behind shows as steady growth.
// Usage: error_box_memory [boxes, default 1000]

#include "ui/MainWindow.h"
#include "ui/ProgramSetup.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace
{

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int boxes = argc > 1 ? std::atoi(argv[1]) : 1000;
    velumo::setUpProgram();
    velumo::MainWindow window(120.0);
    window.show();

    // Closes each box as soon as it is up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, &app, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Only once it is on the screen and painted, as a user sees it.
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        if (qEnvironmentVariableIsSet("VELUMO_CLOSE_BY_KEY")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &press);
        } else {
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(5);
    // Emptying the field already shows the first box.
    window.findChild<QLineEdit *>(QStringLiteral("greenField"))->setText(QString());
    auto *generate = window.findChild<QPushButton *>(QStringLiteral("generateButton"));

    const int block = boxes / 10 > 0 ? boxes / 10 : 1;
    auto *green = window.findChild<QLineEdit *>(QStringLiteral("greenField"));
    // Either path to a box: Generate, or a field whose text does not convert.
    const bool typing = qEnvironmentVariableIsSet("VELUMO_ERRORS_BY_TYPING");
    const auto raise = [&](int i) {
        if (typing)
            green->setText(i % 2 ? QStringLiteral("x") : QStringLiteral("y"));
        else
            generate->click();
    };
    for (int i = 0; i < 100; ++i)
        raise(i);
    std::printf("boxes  resident KiB\n%5d  %ld\n", 0, residentKiB());
    for (int i = 1; i <= boxes; ++i) {
        raise(i);
        if (i % block == 0)
            std::printf("%5d  %ld\n", i, residentKiB());
    }
    return 0;
}
