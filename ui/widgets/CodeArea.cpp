#include "ui/widgets/CodeArea.h"

#include <memory>
#include <utility>

#include <QDropEvent>
#include <QEvent>
#include <QLocale>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace velumo
{

namespace
{

// As the document stores the text: CR LF is one break.
qsizetype storedLength(const QString &text)
{
    return text.size() - text.count(QLatin1String("\r\n"));
}

} // namespace

CodeArea::CodeArea(QWidget *parent) : QPlainTextEdit(parent) {}

void CodeArea::replaceCode(const QString &code)
{
    QTextCursor all(document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    // An empty format is the area's own font, whatever the caret stood in.
    all.insertText(code, QTextCharFormat());
    all.endEditBlock();
}

qsizetype CodeArea::heldCharacters() const
{
    // Less the paragraph end the document keeps after its last line.
    return document()->characterCount() - 1;
}

bool CodeArea::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void CodeArea::insertFromMimeData(const QMimeData *source)
{
    // One question to the clipboard's owner, which may never answer, rather than two; links
    // count as text, as hasText() counts them.
    const QStringList formats = source->formats();
    if (!formats.contains(QLatin1String("text/plain")) &&
        !formats.contains(QLatin1String("text/uri-list")))
        return;
    const QString text = source->text();
    QTextCursor cursor = textCursor();
    const qsizetype before = heldBeforeDrop_ >= 0 ? heldBeforeDrop_ : heldCharacters();
    const qsizetype after =
        heldCharacters() - (cursor.selectionEnd() - cursor.selectionStart()) + storedLength(text);
    // A move within the area, or a text that replaces a longer one, makes it no fuller.
    if (after > MaxCharacters && after > before) {
        const bool dropping = heldBeforeDrop_ >= 0;
        dropRefused_ = dropping;
        const QString why =
            dropping ? tr("Nothing dropped: the output area holds at most %1 characters, and "
                          "with this text it would hold %2.")
                     : tr("Nothing pasted: the output area holds at most %1 characters, and "
                          "with this text it would hold %2.");
        const QLocale locale;
        Q_EMIT insertionRefused(why.arg(locale.toString(MaxCharacters), locale.toString(after)));
        return;
    }
    // One undo step, and only the text: never the HTML, its images or its formats.
    cursor.beginEditBlock();
    cursor.insertText(text, QTextCharFormat());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *CodeArea::createMimeDataFromSelection() const
{
    // Only text/plain: Qt's own adds HTML and OpenDocument, which would carry the area's font.
    QString text = textCursor().selectedText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    // The caller (clipboard or drag) owns it.
    return mime.release();
}

void CodeArea::dropEvent(QDropEvent *event)
{
    heldBeforeDrop_ = heldCharacters();
    QPlainTextEdit::dropEvent(event);
    heldBeforeDrop_ = -1;
    // Refused, the drop takes nothing, and the source keeps what it offered.
    if (std::exchange(dropRefused_, false))
        event->ignore();
}

void CodeArea::changeEvent(QEvent *event)
{
    // Laid out in a face of its own, even the empty document would load that face before the
    // window is first mapped, and QPlainTextEdit lays its document out as soon as it is given a
    // font; until the area is shown its document keeps the face the window has loaded already.
    if (event->type() == QEvent::FontChange && !isVisible() && parentWidget()) {
        // Past QPlainTextEdit's, which only hands the document the new font.
        QAbstractScrollArea::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        document()->setDefaultFont(parentWidget()->font());
        fontPending_ = true;
        return;
    }
    QPlainTextEdit::changeEvent(event);
}

void CodeArea::showEvent(QShowEvent *event)
{
    QPlainTextEdit::showEvent(event);
    if (std::exchange(fontPending_, false))
        QTimer::singleShot(0, this, [this] { document()->setDefaultFont(font()); });
}

} // namespace velumo
