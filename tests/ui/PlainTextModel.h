#pragma once

// What a plain text area should hold after each edit, kept as one string and a caret: the
// reference the output area is compared against in random edit runs. It knows nothing of
// documents, blocks or layouts; every rule is written out here from the text alone.
//
// Lines end in '\n'; U+2028 (Shift+Enter) is a line end inside a paragraph. Positions count
// UTF-16 units and never fall inside a surrogate pair.

#include <algorithm>

#include <QString>

class PlainTextModel
{
public:
    enum class Move { Left, Right, WordLeft, WordRight, LineStart, LineEnd, Start, End };

    /// `bound`: the most characters a paste may leave (a paste that would go past it and make
    /// the text longer is refused whole).
    explicit PlainTextModel(qsizetype bound) : bound_(bound) {}

    const QString &text() const { return text_; }
    qsizetype position() const { return position_; }
    qsizetype anchor() const { return anchor_; }
    bool hasSelection() const { return position_ != anchor_; }
    const QString &clipboard() const { return clipboard_; }

    /// Typed text or an input method's commit: replaces the selection; CR, CR LF and U+2029
    /// become line ends, as any text that arrives does.
    void type(const QString &typed);
    /// Ctrl+V of `pasted`; returns whether it was taken.
    bool paste(const QString &pasted);
    void backspace();
    void deleteForward();
    void deleteWordBackward();
    void deleteWordForward();
    void move(Move to, bool select);
    void selectAll();
    void copy();
    void cut();
    /// The selection as it leaves for the clipboard: every line end a '\n', U+00A0 a space.
    QString selectedText() const;
    /// Puts the caret somewhere, as the area is told after an undo and redo.
    void setCursor(qsizetype anchor, qsizetype position);

private:
    qsizetype target(Move to, bool select) const;
    void replaceSelection(const QString &with);
    void removeRange(qsizetype from, qsizetype to);
    qsizetype selectionStart() const { return std::min(anchor_, position_); }
    qsizetype selectionEnd() const { return std::max(anchor_, position_); }
    qsizetype nextCharacter(qsizetype at) const;
    qsizetype previousCharacter(qsizetype at) const;
    qsizetype paragraphStart(qsizetype at) const;
    qsizetype paragraphEnd(qsizetype at) const;
    qsizetype nextWord(qsizetype at) const;
    qsizetype previousWord(qsizetype at) const;

    QString text_;
    qsizetype position_ = 0;
    qsizetype anchor_ = 0;
    QString clipboard_;
    qsizetype bound_;
};
