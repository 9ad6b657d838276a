#include "ui/widgets/CodeArea.h"

#include <memory>
#include <utility>

#include <QEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>

namespace velumo
{

CodeArea::CodeArea(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
}

bool CodeArea::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void CodeArea::insertFromMimeData(const QMimeData *source)
{
    if (!source->hasText())
        return;
    // One undo step, and only the text: never the HTML, its images or its formats.
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

QMimeData *CodeArea::createMimeDataFromSelection() const
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(textCursor().selection().toPlainText());
    // The caller (clipboard or drag) owns it.
    return mime.release();
}

void CodeArea::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // Laid out in a face of its own, even the empty document would load that
    // face before the window is first mapped; until the area is shown its
    // document keeps the face the window has loaded already.
    if (event->type() == QEvent::FontChange && !isVisible() && parentWidget()) {
        document()->setDefaultFont(parentWidget()->font());
        fontPending_ = true;
    }
}

void CodeArea::showEvent(QShowEvent *event)
{
    QTextEdit::showEvent(event);
    if (std::exchange(fontPending_, false))
        QTimer::singleShot(0, this, [this] { document()->setDefaultFont(font()); });
}

} // namespace velumo
