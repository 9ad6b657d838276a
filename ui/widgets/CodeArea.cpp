#include "ui/widgets/CodeArea.h"

#include <memory>

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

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

} // namespace velumo
