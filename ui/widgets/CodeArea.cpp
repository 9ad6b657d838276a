#include "ui/widgets/CodeArea.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <QEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

namespace velumo
{

namespace
{

// Code has no lines this long; a pasted one is wrapped anywhere. Below it, the
// word-boundary search costs little.
constexpr qsizetype LongLine = 4096;

qsizetype longestLine(QStringView text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

} // namespace

CodeArea::CodeArea(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    // Once the area is too small to hold a long line, words wrap whole again.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (document()->characterCount() <= LongLine &&
            wordWrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere)
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    });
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
    // Wrapping at word boundaries looks for the end of the word before it breaks one that is too
    // long, which makes a long line cost the square of its length; set before the text arrives, so
    // it is laid out only once.
    if (textCursor().block().length() + longestLine(text) > LongLine)
        setWordWrapMode(QTextOption::WrapAnywhere);
    // One undo step, and only the text: never the HTML, its images or its formats.
    textCursor().insertText(text);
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
