#include "ui/widgets/CodeArea.h"

#include "ui/widgets/ClipboardReader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace velumo
{

namespace
{

// Code has no lines this long, and a paragraph of it is laid out in under a millisecond.
constexpr qsizetype LongLine = 4096;

// On a paragraph that goes on the line of the one before it.
constexpr int ContinuesLine = QTextFormat::UserProperty + 1;

bool continuesLine(const QTextBlock &block)
{
    // The first paragraph ends no line, whatever it carries: a removal from the start keeps the
    // mark of the paragraph it ends in.
    return block.isValid() && block.position() > 0 &&
           block.blockFormat().boolProperty(ContinuesLine);
}

// Where QTextCursor::insertText() starts a paragraph.
bool isParagraphBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

bool startsCharacter(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isLowSurrogate())
        return false;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        code = QChar::surrogateToUcs4(c, text[i + 1]);
    return !QChar::isMark(code) && code != 0x200d;
}

// Where to end a piece of a long line, at most at `limit`: after a space, where wrapping might
// have ended a row anyway; else before a character the user sees; never inside a surrogate pair.
qsizetype pieceEnd(QStringView text, qsizetype start, qsizetype limit)
{
    constexpr qsizetype SpaceReach = 256;
    for (qsizetype i = limit - 1; i > start && i >= limit - SpaceReach; --i) {
        if (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))
            return i + 1;
    }
    constexpr qsizetype CharacterReach = 32;
    for (qsizetype i = limit; i > start && i > limit - CharacterReach; --i) {
        if (startsCharacter(text, i))
            return i;
    }
    if (!text[limit].isLowSurrogate())
        return limit;
    return limit - 1 > start ? limit - 1 : limit + 1;
}

} // namespace

CodeArea::CodeArea(QWidget *parent) : QPlainTextEdit(parent) {}

void CodeArea::replaceCode(const QString &code)
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    insertCode(all, code);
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
                [this, text = clipboard.text()] { pasteCode(text); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CodeArea::insertFromMimeData(const QMimeData *source)
{
    const ClipboardReader offered(source);
    if (offered.hasText())
        pasteCode(offered.text());
}

void CodeArea::pasteCode(const QString &code)
{
    // One undo step, and only the text: never the HTML, its images or its formats.
    QTextCursor cursor = textCursor();
    insertCode(cursor, code);
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *CodeArea::createMimeDataFromSelection() const
{
    auto mime = std::make_unique<QMimeData>();
    const QTextCursor selection = textCursor();
    mime->setText(textBetween(selection.selectionStart(), selection.selectionEnd()));
    // The caller (clipboard or drag) owns it.
    return mime.release();
}

void CodeArea::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && event->matches(QKeySequence::InsertParagraphSeparator)) {
        // Qt's own new paragraph would copy the mark of the one it splits.
        QTextCursor cursor = textCursor();
        insertCode(cursor, u"\n");
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    if (!isReadOnly() && deleteAcrossContinuation(event)) {
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Between the paragraphs of one long line there is no character: a key that deletes one there
// deletes the next character of the line.
bool CodeArea::deleteAcrossContinuation(QKeyEvent *event)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return false;
    const bool backward =
        event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier);
    const bool forward = event->matches(QKeySequence::Delete);
    if (!(backward && cursor.atBlockStart() && continuesLine(cursor.block())) &&
        !(forward && cursor.atBlockEnd() && continuesLine(cursor.block().next())))
        return false;
    cursor.beginEditBlock();
    if (backward) {
        while (cursor.atBlockStart() && continuesLine(cursor.block()))
            cursor.deletePreviousChar();
        cursor.deletePreviousChar();
    } else {
        while (cursor.atBlockEnd() && continuesLine(cursor.block().next()))
            cursor.deleteChar();
        cursor.deleteChar();
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    return true;
}

void CodeArea::insertCode(QTextCursor &cursor, QStringView code)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextBlockFormat lineStart = cursor.blockFormat();
    lineStart.clearProperty(ContinuesLine);
    QTextBlockFormat continuation = lineStart;
    continuation.setProperty(ContinuesLine, true);
    // An empty format is the area's own font, whatever the caret stood in.
    const QTextCharFormat plain;
    const qsizetype capacity = paragraphCapacity();
    qsizetype start = 0;
    qsizetype room = std::max<qsizetype>(capacity - cursor.positionInBlock(), 0);
    for (;;) {
        qsizetype end = start;
        while (end < code.size() && !isParagraphBreak(code[end]))
            ++end;
        while (end - start > room) {
            if (room > 0) {
                const qsizetype piece = pieceEnd(code, start, start + room);
                cursor.insertText(code.sliced(start, piece - start).toString(), plain);
                start = piece;
            }
            cursor.insertBlock(continuation, plain);
            room = capacity;
        }
        if (end > start)
            cursor.insertText(code.sliced(start, end - start).toString(), plain);
        if (end == code.size())
            break;
        start = end + 1;
        // As Qt reads it, CR LF is one break.
        if (code[end] == QLatin1Char('\r') && start < code.size() &&
            code[start] == QLatin1Char('\n'))
            ++start;
        cursor.insertBlock(lineStart, plain);
        room = capacity;
    }
    cursor.endEditBlock();
}

// A whole number of the rows a run of digits fills, so that where such a run goes on in the next
// paragraph the area shows no short row.
qsizetype CodeArea::paragraphCapacity() const
{
    const qreal width = viewport()->width() - 2 * document()->documentMargin();
    if (width <= 0)
        return LongLine;
    QTextLayout probe(QString(256, QLatin1Char('0')), document()->defaultFont());
    probe.setTextOption(document()->defaultTextOption());
    probe.beginLayout();
    QTextLine row = probe.createLine();
    row.setLineWidth(width);
    probe.endLayout();
    const qsizetype perRow = std::max(row.textLength(), 1);
    return std::max(LongLine / perRow, qsizetype{1}) * perRow;
}

// The text of [from, to) as toPlainText() gives it, less the breaks that only hold a long line;
// read from the paragraphs themselves, since a selection's fragment copies the document.
QString CodeArea::textBetween(int from, int to) const
{
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        const int start = block.position();
        if (start > to)
            break;
        if (start > from && !continuesLine(block))
            text += QLatin1Char('\n');
        const int begin = std::max(from, start) - start;
        const int end = std::min(to, start + block.length() - 1) - start;
        if (end > begin)
            text += QStringView(block.text()).sliced(begin, end - begin);
    }
    for (QChar &c : text) {
        if (c == QChar::LineSeparator)
            c = QLatin1Char('\n');
        else if (c == QChar::Nbsp)
            c = QLatin1Char(' ');
    }
    return text;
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
