// Another program for a drag to end in: a window at the given place that takes
// any drop as a copy, prints what it carried and ends.

#include <cstdio>

#include <QApplication>
#include <QColor>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace
{

class DropProbe : public QWidget
{
public:
    DropProbe()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)
    {
        setWindowTitle(QStringLiteral("drop probe"));
        setAcceptDrops(true);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QMimeData *data = event->mimeData();
        std::printf("text: %s\n", qPrintable(data->text()));
        if (data->hasColor())
            std::printf("color: %s\n", qPrintable(data->colorData().value<QColor>().name()));
        std::fflush(stdout);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        QApplication::quit();
    }
};

} // namespace

// Usage: drop_probe x y width height
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 5)
        return 2;
    DropProbe probe;
    probe.setGeometry(
        QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt(),
        QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt());
    probe.show();
    return QApplication::exec();
}
