#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace velumo
{

// Limits a line edit to a number of characters as the user sees them (grapheme clusters).
// QLineEdit's maxLength counts UTF-16 units, so it keeps half of an emoji and lets a letter lose
// its accent. Like maxLength, an edit past the limit keeps the text around the caret and as much
// of what was typed or pasted as fits; one that would keep nothing new is refused, so the field
// does not even report a change. A character of absurd length is cut to a sane one.
class CharacterLimit : public QValidator
{
    Q_OBJECT

public:
    // Keeps the edit's last accepted text, which it needs to tell a refused edit from a clipped
    // one.
    CharacterLimit(int limit, QLineEdit *edit);

    int limit() const { return limit_; }

    State validate(QString &input, int &pos) const override;

    // How many characters a text holds as the user sees them.
    static int count(const QString &text);
    // The longest start of the text that holds at most the given number of them and of UTF-16
    // units.
    static QString left(const QString &text, int characters, qsizetype units);
    // A character takes at most this many UTF-16 units; the longest emoji sequences take 19.
    // Without it, a letter followed by thousands of combining marks would pass as one.
    static constexpr qsizetype maxUnitsPerCharacter() { return 32; }

private:
    int limit_;
    mutable QString accepted_; // the edit's text before the edit being validated
};

} // namespace velumo
