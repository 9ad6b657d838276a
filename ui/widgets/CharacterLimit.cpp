#include "ui/widgets/CharacterLimit.h"

#include <algorithm>

#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace velumo
{

CharacterLimit::CharacterLimit(int limit, QLineEdit *edit)
    : QValidator(edit), limit_(limit), accepted_(edit->text())
{
}

int CharacterLimit::count(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    while (finder.toNextBoundary() != -1)
        ++characters;
    return characters;
}

QString CharacterLimit::left(const QString &text, int characters, qsizetype units)
{
    if (characters <= 0 || units <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < characters; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1)
            break;
        if (next > units) {
            // A character too long to be one: its start, never half a surrogate pair.
            qsizetype cut = units;
            if (text.at(cut - 1).isHighSurrogate())
                --cut;
            end = std::max(end, cut);
            break;
        }
        end = next;
    }
    return text.left(end);
}

QValidator::State CharacterLimit::validate(QString &input, int &pos) const
{
    // Every new text of the edit, typed or set, passes here first, also while
    // the edit's signals are blocked; an accepted one becomes the edit's text.
    // The size goes first: counting is linear, but nothing needs to count far.
    const qsizetype maxUnits = maxUnitsPerCharacter() * limit_;
    if (input.size() <= maxUnits && count(input) <= limit_) {
        accepted_ = input;
        return Acceptable;
    }
    // What was inserted ends at the caret; what follows it was there before and stays.
    const QString tail = input.mid(pos);
    const int room = tail.size() <= maxUnits ? limit_ - count(tail) : -1;
    QString clipped;
    int caret = 0;
    if (room < 0) {
        clipped = left(input, limit_, maxUnits);
        caret = static_cast<int>(std::min<qsizetype>(pos, clipped.size()));
    } else {
        const QString head = left(input.left(pos), room, maxUnits - tail.size());
        clipped = head + tail;
        caret = static_cast<int>(head.size());
    }
    if (clipped == accepted_)
        return Invalid;
    input = clipped;
    pos = caret;
    accepted_ = clipped;
    return Acceptable;
}

} // namespace velumo
