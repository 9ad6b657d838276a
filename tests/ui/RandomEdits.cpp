/*
 * Drives a text area with random keys, input method commits and pastes, makes the same edits on a
 * PlainTextModel, and compares the two after each step. EditRun::go() draws from a weighted table
 * whose entries act on the area and the model together; the first difference ends the run with a
 * report, and an empty string means none was found. The model starts empty with its caret at 0, so
 * the area must too. The application's clipboard is overwritten on the way.
 */
#include "RandomEdits.h"

#include "PlainTextModel.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace
{

// Characters of code and prose, punctuation that ends words, blanks, and a few outside ASCII:
// one above U+FFFF (a surrogate pair) and a no-break space.
QStringList alphabet()
{
    QStringList characters;
    for (const QChar c : QStringLiteral("abcxyzABC019 \t.,;:-#(){}<>=/\"'_é€\u00a0"))
        characters << QString(c);
    // Two UTF-16 units in one entry: a list of strings, not of QChar, lets a draw take the pair
    // whole.
    characters << QString::fromUcs4(U"\U0001F600");
    return characters;
}

// One run over an area it does not own, which must outlive it. The model and the generator carry
// their state from step to step.
class EditRun
{
public:
    EditRun(QPlainTextEdit *area, const RandomEditRun &run)
        : area_(area), model_(run.bound), random_(run.seed), bound_(run.bound),
          alphabet_(alphabet())
    {
    }

    QString go(int steps);

private:
    // Chosen with a chance of its weight over the sum of weights. `apply` makes the edit on both
    // sides, and may set failure_ where compare() would not see the difference, as on the
    // clipboard.
    struct Action {
        int weight;
        const char *name;
        std::function<void()> apply;
    };

    std::vector<Action> actions();
    QString randomText(qsizetype maxLength);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void commit(const QString &text);
    void clipboardPaste();
    void undoAndRedo();
    QString compare() const;
    static QString stored(QString text);
    QString where(const QString &what) const;

    QPlainTextEdit *area_;
    PlainTextModel model_;
    QRandomGenerator random_;
    // The model's bound again, needed to size a paste that lands next to it.
    qsizetype bound_;
    const QStringList alphabet_;
    std::deque<QString> recent_;  // the last actions, for the report
    std::deque<QString> earlier_; // the texts the model held lately, as stored
    // A member, so that where() can name the step from inside an action.
    int step_ = 0;
    QString failure_;
};

QString EditRun::randomText(qsizetype maxLength)
{
    // From 0 to maxLength. CR LF and a surrogate pair add two units at once, so the text may end
    // one unit longer than maxLength.
    const qsizetype length = random_.bounded(maxLength + 1);
    QString text;
    while (text.size() < length) {
        // Three draws in twenty give a line end, in one of the four forms that type() and paste()
        // must turn into '\n'.
        const int pick = random_.bounded(20);
        if (pick == 0)
            text += QLatin1String("\r\n");
        else if (pick == 1)
            text += u'\n';
        else if (pick == 2)
            text += random_.bounded(2) ? QChar(u'\r') : QChar::ParagraphSeparator;
        else
            text += alphabet_[random_.bounded(alphabet_.size())];
    }
    return text;
}

void EditRun::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(area_, key, modifiers);
}

void EditRun::commit(const QString &text)
{
    // sendEvent() delivers at once, so the area has taken the text on return and the event can
    // live on the stack.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(area_, &event);
}

void EditRun::clipboardPaste()
{
    QTest::keyClick(area_, Qt::Key_V, Qt::ControlModifier);
    // The clipboard still holds what the area has just been given. Whether the model refuses it is
    // not looked at here: if only one side refuses a paste that changes the text, compare() finds
    // the texts apart.
    model_.paste(QApplication::clipboard()->text());
}

// Ctrl+Z must give back a text the model held lately, and redo the text it holds now.
void EditRun::undoAndRedo()
{
    if (!area_->document()->isUndoAvailable())
        return;
    QTest::keySequence(area_, QKeySequence::Undo);
    // The raw form, with U+2029 between paragraphs, is the one earlier_ keeps.
    const QString undone = area_->document()->toRawText();
    if (std::find(earlier_.begin(), earlier_.end(), undone) == earlier_.end()) {
        failure_ = where(QStringLiteral("undo gives a text the model never held"));
        return;
    }
    QTest::keySequence(area_, QKeySequence::Redo);
    if (area_->document()->toRawText() != stored(model_.text()))
        failure_ = where(QStringLiteral("redo does not bring the text back"));
    // Where undo and redo leave the caret is Qt's own; both go on from the model's.
    QTextCursor cursor = area_->textCursor();
    // The first call sets both ends, the second moves the caret alone, which keeps the selection's
    // direction. Without this, compare() would report Qt's own caret after the redo.
    cursor.setPosition(static_cast<int>(model_.anchor()));
    cursor.setPosition(static_cast<int>(model_.position()), QTextCursor::KeepAnchor);
    area_->setTextCursor(cursor);
}

std::vector<EditRun::Action> EditRun::actions()
{
    using M = PlainTextModel::Move;
    // The weights here add up to 88, and the 16 moves below add 64, so "type" comes up 30 times in
    // 152. The lambdas hold `this`, so the table must not outlive the run.
    std::vector<Action> table = {
        {30, "type",
         [this] {
             // An input method gives what QTest cannot type.
             const QString c = alphabet_[random_.bounded(alphabet_.size())];
             // The first unit is enough to decide: that of a surrogate pair is far above 0x80, so
             // the pair is committed whole.
             if (c.front().unicode() < 0x80)
                 QTest::keyClicks(area_, c);
             else
                 commit(c);
             model_.type(c);
         }},
        {3, "commit text with line ends",
         [this] {
             // The '\n' at the end makes sure of a line end even when the random part is empty.
             const QString text = randomText(12) + u'\n';
             commit(text);
             model_.type(text);
         }},
        {4, "Tab",
         [this] {
             key(Qt::Key_Tab);
             model_.type(QStringLiteral("\t"));
         }},
        {6, "Enter",
         [this] {
             key(Qt::Key_Return);
             model_.type(QStringLiteral("\n"));
         }},
        {2, "Shift+Enter",
         [this] {
             key(Qt::Key_Return, Qt::ShiftModifier);
             model_.type(QString(QChar(0x2028)));
         }},
        {8, "Backspace",
         [this] {
             key(Qt::Key_Backspace);
             model_.backspace();
         }},
        {8, "Delete",
         [this] {
             key(Qt::Key_Delete);
             model_.deleteForward();
         }},
        {3, "Ctrl+Backspace",
         [this] {
             key(Qt::Key_Backspace, Qt::ControlModifier);
             model_.deleteWordBackward();
         }},
        {3, "Ctrl+Delete",
         [this] {
             key(Qt::Key_Delete, Qt::ControlModifier);
             model_.deleteWordForward();
         }},
        {2, "Ctrl+A",
         [this] {
             key(Qt::Key_A, Qt::ControlModifier);
             model_.selectAll();
         }},
        {3, "Ctrl+C",
         [this] {
             // A known text to begin with: with nothing selected, the key must leave it there.
             QApplication::clipboard()->setText(QStringLiteral("before"));
             key(Qt::Key_C, Qt::ControlModifier);
             const QString expected =
                 model_.hasSelection() ? model_.selectedText() : QStringLiteral("before");
             if (QApplication::clipboard()->text() != expected)
                 failure_ = where(QStringLiteral("Ctrl+C copied something else"));
         }},
        {3, "Ctrl+X",
         [this] {
             QApplication::clipboard()->setText(QStringLiteral("before"));
             // Worked out before model_.cut(), which removes the selection it reads.
             const QString expected =
                 model_.hasSelection() ? model_.selectedText() : QStringLiteral("before");
             key(Qt::Key_X, Qt::ControlModifier);
             model_.cut();
             if (QApplication::clipboard()->text() != expected)
                 failure_ = where(QStringLiteral("Ctrl+X put something else on the clipboard"));
         }},
        {4, "Ctrl+V of what the clipboard holds",
         [this] {
             clipboardPaste();
         }},
        {5, "Ctrl+V of a short text",
         [this] {
             QApplication::clipboard()->setText(randomText(30));
             clipboardPaste();
         }},
        {1, "Ctrl+V of a long line",
         [this] {
             QString line;
             // Whole pieces of 24 characters: 209 of them make a line of 5016.
             while (line.size() < 5000)
                 line += QStringLiteral("0123456789 color: Blue; ");
             QApplication::clipboard()->setText(line);
             clipboardPaste();
         }},
        {1, "Ctrl+V of nearly the bound",
         [this] {
             // characterCount() includes the document's last paragraph separator, hence the + 1.
             // With a bound of 100 and 40 characters held, the count is 41 and the room 60, so the
             // paste is 59, 60 or 61 long: one short of the bound, exactly at it, or one past it
             // and refused. A selection adds room. Typing is not bounded, so the room can be
             // negative, and max() then makes the paste empty.
             const qsizetype room = bound_ - area_->document()->characterCount() + 1;
             const qsizetype size = std::max<qsizetype>(room + random_.bounded(3) - 1, 0);
             QApplication::clipboard()->setText(QString(size, u'w'));
             clipboardPaste();
         }},
        {2, "undo and redo",
         [this] {
             undoAndRedo();
         }},
    };
    const std::pair<const char *, std::pair<Qt::Key, M>> moves[] = {
        {"Left", {Qt::Key_Left, M::Left}},
        {"Right", {Qt::Key_Right, M::Right}},
        {"Home", {Qt::Key_Home, M::LineStart}},
        {"End", {Qt::Key_End, M::LineEnd}},
    };
    // Each key comes plain and with Shift, Ctrl or both, all under the same name in the report.
    for (const auto &[name, move] : moves) {
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
            M to = move.second;
            if (modifiers & Qt::ControlModifier) {
                // Ctrl widens the move: a character to a word, a line to the whole text.
                to = to == M::Left        ? M::WordLeft
                     : to == M::Right     ? M::WordRight
                     : to == M::LineStart ? M::Start
                                          : M::End;
            }
            const bool select = modifiers & Qt::ShiftModifier;
            // Copied into the lambda, since `moves` and `to` are gone when the table is used.
            table.push_back({4, name, [this, key = move.first, modifiers, to, select] {
                                 QTest::keyClick(area_, key, modifiers);
                                 model_.move(to, select);
                             }});
        }
    }
    return table;
}

// As the document stores a text: paragraphs end in U+2029.
QString EditRun::stored(QString text)
{
    // One character for one, so positions in the stored form and in the model agree. U+2028 stays
    // as it is on both sides.
    text.replace(u'\n', QChar::ParagraphSeparator);
    return text;
}

QString EditRun::compare() const
{
    // The text comes first, since positions can only be compared within equal texts.
    if (area_->document()->toRawText() != stored(model_.text()))
        return where(QStringLiteral("the text differs"));
    const QTextCursor cursor = area_->textCursor();
    if (cursor.position() != model_.position() || cursor.anchor() != model_.anchor())
        return where(QStringLiteral("the caret or selection differs: area %1-%2, model %3-%4")
                         .arg(cursor.anchor())
                         .arg(cursor.position())
                         .arg(model_.anchor())
                         .arg(model_.position()));
    return {};
}

QString EditRun::where(const QString &what) const
{
    QString report = QStringLiteral("step %1: %2\nlast actions:").arg(step_).arg(what);
    for (const QString &action : recent_)
        report += QStringLiteral(" ") + action + QStringLiteral(";");
    const QString area = area_->document()->toRawText();
    const QString model = stored(model_.text());
    // Where the two part. If only the caret differs, this is the length of the text.
    qsizetype at = 0;
    while (at < area.size() && at < model.size() && area[at] == model[at])
        ++at;
    const auto excerpt = [at](const QString &text) {
        // Up to 40 characters from 20 before the difference: 50 shows 30 to 69, while 5 starts at
        // 0. Both excerpts start at the same place, so they can be read one under the other.
        QString part = text.mid(std::max<qsizetype>(at - 20, 0), 40);
        part.replace(QChar::ParagraphSeparator, QLatin1String("\\n"));
        return part;
    };
    // The excerpts go in through one arg() call, so that a place marker inside the first is not
    // filled with the second.
    report += QStringLiteral("\nfirst difference at %1 of %2 (area) and %3 (model):\n  area:  %4\n"
                             "  model: %5")
                  .arg(at)
                  .arg(area.size())
                  .arg(model.size())
                  .arg(excerpt(area), excerpt(model));
    return report;
}

QString EditRun::go(int steps)
{
    const std::vector<Action> table = actions();
    int total = 0;
    for (const Action &action : table)
        total += action.weight;
    for (step_ = 1; step_ <= steps; ++step_) {
        // Less than the total, so the walk below ends inside the table. A pick of 31 passes "type"
        // (30), leaves 1, and stops at "commit text with line ends" (3).
        int pick = random_.bounded(total);
        const Action *chosen = table.data();
        while (pick >= chosen->weight) {
            pick -= chosen->weight;
            ++chosen;
        }
        // Noted before it runs, so that a report made inside the action names it too.
        recent_.emplace_back(QString::fromLatin1(chosen->name));
        if (recent_.size() > 12)
            recent_.pop_front();
        chosen->apply();
        // A failure the action has set is kept: it says more than a comparison made after it.
        if (failure_.isEmpty())
            failure_ = compare();
        if (!failure_.isEmpty())
            return failure_;
        // Undo may take back several steps of typing at once; more than this would be a fault.
        const QString now = stored(model_.text());
        // Moves and copies leave the text alone; skipping repeats keeps them from pushing out the
        // texts undo may return to.
        if (earlier_.empty() || earlier_.back() != now)
            earlier_.push_back(now);
        if (earlier_.size() > 200)
            earlier_.pop_front();
    }
    // And the whole text as it leaves for the clipboard.
    area_->selectAll();
    // The model gives U+2028 as '\n' and U+00A0 as a space, so the area has to do the same on
    // copying.
    area_->copy();
    model_.selectAll();
    if (QApplication::clipboard()->text() != model_.selectedText())
        return where(QStringLiteral("the copied text differs"));
    return {};
}

} // namespace

// The seed fixes the draws, so a failing run can be repeated with the same settings.
QString runRandomEdits(QPlainTextEdit *area, const RandomEditRun &run)
{
    EditRun edits(area, run);
    return edits.go(run.steps);
}
