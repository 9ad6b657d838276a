// A Qt program of its own that drags a text to another one, as a text editor
// drags its selection: it offers a copy or a move and prefers the move, which
// would make it delete the text. Usage: drag_source X Y TEXT. A press in its
// window at (X, Y) starts the drag; when the drag ends it prints what the
// target made of it ("copy", "move" or "ignore") and quits.

#include <cstdio>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace
{

class Source : public QWidget
{
public:
    explicit Source(QString text) : text_(std::move(text)) {}

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setText(text_);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::puts(action == Qt::CopyAction ? "copy" : action == Qt::MoveAction ? "move" : "ignore");
        std::fflush(stdout);
        QApplication::quit();
    }

private:
    QString text_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fputs("usage: drag_source X Y TEXT\n", stderr);
        return 2;
    }
    Source source(args[3]);
    source.setWindowTitle(QStringLiteral("drag source"));
    source.setGeometry(args[1].toInt(), args[2].toInt(), 60, 60);
    source.show();
    return QApplication::exec();
}
