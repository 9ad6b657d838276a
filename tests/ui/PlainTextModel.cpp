/*
 * Holds the text as one string with an anchor and a caret, and works out from the characters alone
 * what an edit or a move does. The selection is the range between anchor and caret, whichever
 * comes first. Insertions and deletions end in replaceSelection() or removeRange(), which leave
 * both ends at one place, so a finished edit has no selection. Moves ask target() for the new
 * caret before the anchor may follow.
 */
#include "PlainTextModel.h"

namespace
{

constexpr char16_t LineSeparator = 0x2028;

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == QChar(LineSeparator);
}

// Space between words: what word moves skip after a word.
bool isBlank(QChar c)
{
    // U+2028 counts here and in isLineEnd(): Home and End stop at it, while word moves run over it
    // like a space. '\n' is not a blank, so word moves need the paragraph's edge as their limit.
    return c == u' ' || c == u'\t' || c == QChar(0x00a0) || c == QChar(LineSeparator);
}

// Punctuation that ends a word, and forms words of its own when it comes in a run.
bool isPunctuation(QChar c)
{
    static const QString marks = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|");
    return marks.contains(c);
}

QString arrived(QString text)
{
    // CR LF goes first: were a lone CR replaced before it, "a\r\nb" would become two line ends
    // instead of one.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

} // namespace

void PlainTextModel::type(const QString &typed)
{
    replaceSelection(arrived(typed));
}

bool PlainTextModel::paste(const QString &pasted)
{
    const QString text = arrived(pasted);
    // Sizes are taken after arrived(), so a CR LF counts once. With a bound of 10, a text of 12
    // and 5 selected, pasting 4 leaves 11: past the bound but shorter than before, so it is taken.
    // A refusal leaves text and selection as they were.
    const qsizetype after = text_.size() - (selectionEnd() - selectionStart()) + text.size();
    if (after > bound_ && after > text_.size())
        return false;
    replaceSelection(text);
    return true;
}

void PlainTextModel::backspace()
{
    if (hasSelection())
        replaceSelection({});
    else if (position_ > 0)
        removeRange(previousCharacter(position_), position_);
}

void PlainTextModel::deleteForward()
{
    if (hasSelection())
        replaceSelection({});
    else if (position_ < text_.size())
        removeRange(position_, nextCharacter(position_));
}

void PlainTextModel::deleteWordBackward()
{
    if (hasSelection())
        replaceSelection({});
    else
        removeRange(previousWord(position_), position_);
}

void PlainTextModel::deleteWordForward()
{
    if (hasSelection())
        replaceSelection({});
    else
        removeRange(position_, nextWord(position_));
}

void PlainTextModel::move(Move to, bool select)
{
    // target() reads the old selection, so the anchor is moved only afterwards; with `select` it
    // stays put.
    position_ = target(to, select);
    if (!select)
        anchor_ = position_;
}

qsizetype PlainTextModel::target(Move to, bool select) const
{
    switch (to) {
    case Move::Left:
        // A selection left without Shift collapses to its edge, and the caret goes no further.
        return hasSelection() && !select ? selectionStart() : previousCharacter(position_);
    case Move::Right:
        return hasSelection() && !select ? selectionEnd() : nextCharacter(position_);
    // Unlike Left and Right, word moves start from the caret even when they drop a selection.
    case Move::WordLeft:
        return previousWord(position_);
    case Move::WordRight:
        return nextWord(position_);
    case Move::LineStart: {
        qsizetype at = position_;
        while (at > 0 && !isLineEnd(text_[at - 1]))
            --at;
        return at;
    }
    case Move::LineEnd: {
        qsizetype at = position_;
        while (at < text_.size() && !isLineEnd(text_[at]))
            ++at;
        return at;
    }
    case Move::Start:
        return 0;
    case Move::End:
        return text_.size();
    }
    return position_;
}

void PlainTextModel::selectAll()
{
    anchor_ = 0;
    position_ = text_.size();
}

void PlainTextModel::copy()
{
    // Nothing selected, nothing copied: the clipboard keeps what it had.
    if (hasSelection())
        clipboard_ = selectedText();
}

void PlainTextModel::cut()
{
    if (!hasSelection())
        return;
    // Taken before replaceSelection() removes it.
    clipboard_ = selectedText();
    replaceSelection({});
}

QString PlainTextModel::selectedText() const
{
    QString text = text_.mid(selectionStart(), selectionEnd() - selectionStart());
    text.replace(QChar(LineSeparator), u'\n');
    text.replace(QChar(0x00a0), u' ');
    return text;
}

void PlainTextModel::setCursor(qsizetype anchor, qsizetype position)
{
    // Stored as given: the caller must keep both within the text and outside surrogate pairs.
    anchor_ = anchor;
    position_ = position;
}

void PlainTextModel::replaceSelection(const QString &with)
{
    const qsizetype start = selectionStart();
    text_.replace(start, selectionEnd() - start, with);
    position_ = anchor_ = start + with.size();
}

void PlainTextModel::removeRange(qsizetype from, qsizetype to)
{
    text_.remove(from, to - from);
    position_ = anchor_ = from;
}

qsizetype PlainTextModel::nextCharacter(qsizetype at) const
{
    if (at >= text_.size())
        return at;
    // A pair at 3 and 4 is passed in one step, from 3 to 5; a lone surrogate counts as one
    // character.
    if (text_[at].isHighSurrogate() && at + 1 < text_.size() && text_[at + 1].isLowSurrogate())
        return at + 2;
    return at + 1;
}

qsizetype PlainTextModel::previousCharacter(qsizetype at) const
{
    if (at <= 0)
        return at;
    if (text_[at - 1].isLowSurrogate() && at >= 2 && text_[at - 2].isHighSurrogate())
        return at - 2;
    return at - 1;
}

qsizetype PlainTextModel::paragraphStart(qsizetype at) const
{
    // At 0 the search is skipped, since lastIndexOf() takes -1 as the end of the text. With no
    // break found, -1 + 1 gives 0.
    const qsizetype previousBreak = at > 0 ? text_.lastIndexOf(u'\n', at - 1) : -1;
    return previousBreak + 1;
}

qsizetype PlainTextModel::paragraphEnd(qsizetype at) const
{
    const qsizetype nextBreak = text_.indexOf(u'\n', at);
    return nextBreak < 0 ? text_.size() : nextBreak;
}

// A word move stays in its paragraph; from a paragraph's edge it crosses the line end.
qsizetype PlainTextModel::nextWord(qsizetype at) const
{
    // In "foo, bar" the stops from 0 are 3, 5 and 8: a run of letters or of punctuation, then the
    // blanks after it. From a blank, only the blanks are skipped.
    const qsizetype end = paragraphEnd(at);
    if (at == end)
        return at < text_.size() ? at + 1 : at;
    if (isPunctuation(text_[at])) {
        while (at < end && isPunctuation(text_[at]))
            ++at;
    } else {
        while (at < end && !isBlank(text_[at]) && !isPunctuation(text_[at]))
            ++at;
    }
    while (at < end && isBlank(text_[at]))
        ++at;
    return at;
}

qsizetype PlainTextModel::previousWord(qsizetype at) const
{
    const qsizetype start = paragraphStart(at);
    if (at == start)
        return at > 0 ? at - 1 : at;
    while (at > start && isBlank(text_[at - 1]))
        --at;
    // Blanks go first here, so "foo, bar" gives 5, 3 and 0 from its end. They may reach the
    // paragraph's start, hence the check before reading at - 1.
    if (at > start && isPunctuation(text_[at - 1])) {
        while (at > start && isPunctuation(text_[at - 1]))
            --at;
    } else {
        while (at > start && !isBlank(text_[at - 1]) && !isPunctuation(text_[at - 1]))
            --at;
    }
    return at;
}
