// The floor for start-up: a plain Qt Widgets window with a dozen ordinary
// widgets, default fonts and no work of its own before the event loop.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(511, 395);

    auto place = [&window](QWidget *w, int x, int y, int width, int height) {
        w->setParent(&window);
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel("Plain Text"), 9, 8, 90, 16);
    place(new QLabel("Red:"), 262, 130, 40, 16);
    place(new QPushButton("&Generate"), 117, 118, 136, 30);
    place(new QPushButton("Copy"), 118, 153, 135, 29);
    place(new QPushButton("Clear"), 118, 187, 135, 30);
    place(new QRadioButton("First option"), 267, 13, 224, 16);
    place(new QRadioButton("Second option"), 267, 36, 224, 17);
    auto *combo = new QComboBox;
    combo->addItems({"one", "two", "three"});
    place(combo, 286, 80, 193, 24);
    place(new QScrollBar(Qt::Horizontal), 312, 124, 137, 21);
    place(new QLineEdit("0"), 456, 122, 45, 26);
    place(new QTextEdit, 0, 222, 509, 151);
    place(new QStatusBar, 0, 373, 511, 22);

    window.show();
    return app.exec();
}
