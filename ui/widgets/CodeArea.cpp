#include "ui/widgets/CodeArea.h"

#include "ui/widgets/ClipboardReader.h"

#include <memory>
#include <utility>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QEvent>
#include <QLocale>
#include <QMenu>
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
    return menuClipboard_ ? menuClipboard_->hasText() : ClipboardReader(source).hasText();
}

void CodeArea::contextMenuEvent(QContextMenuEvent *event)
{
    if (isReadOnly()) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    // Qt's menu asks the clipboard whether to enable Paste, and its Paste asks again: one read
    // serves both.
    const ClipboardReader clipboard(QClipboard::Clipboard);
    menuClipboard_ = &clipboard;
    QMenu *menu = createStandardContextMenu();
    menuClipboard_ = nullptr;
    if (auto *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this, text = clipboard.text()] { insertText(text); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CodeArea::insertFromMimeData(const QMimeData *source)
{
    const ClipboardReader offered(source);
    if (offered.hasText())
        insertText(offered.text());
}

void CodeArea::insertText(const QString &text)
{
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
