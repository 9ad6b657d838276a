/*
 * Gives a line edit its own paste path. A paste by key, by middle click or from the context menu
 * reads the clipboard through a ClipboardReader and hands the text to pasteText(), which inserts
 * it as an undo step of its own. Key presses and mouse releases that are not such a paste go on to
 * QLineEdit. The menu is rebuilt here in full, and reads the clipboard while it is being built
 * rather than when Paste is chosen.
 */
#include "ui/widgets/TextField.h"

#include "ui/widgets/ClipboardReader.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleHints>

namespace velumo
{

namespace
{

// QLineEdit's own menu texts, in its translation context, so they read as its menu does.
QString menuText(const char *text, QKeySequence::StandardKey key = QKeySequence::UnknownKey)
{
    QString shown = QCoreApplication::translate("QLineEdit", text);
    // A menu draws what follows a tab as the entry's shortcut. It is only text: the key itself is
    // still handled in keyPressEvent().
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus() &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        shown += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

QAction *addEntry(QMenu *menu, const char *text, QKeySequence::StandardKey key, const char *icon,
                  bool enabled)
{
    QAction *action = menu->addAction(menuText(text, key));
    action->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    action->setEnabled(enabled);
    return action;
}

} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent) {}

void TextField::pasteText(const QString &text)
{
    // An empty text still replaces a selection, which deletes it; without one there is nothing to
    // change.
    if (text.isEmpty() && !hasSelectedText())
        return;
    // QLineEdit's own paste is an undo step of its own; a caret move is what ends a step.
    endUndoStep();
    insert(text);
    endUndoStep();
}

void TextField::endUndoStep()
{
    const int caret = cursorPosition();
    const int start = hasSelectedText() ? selectionStart() : caret;
    const int length = selectionLength();
    // The detour goes to 0, or to 1 when the caret is already at 0. An empty field has no position
    // 1, so the caret stays.
    const int elsewhere = caret == 0 ? 1 : 0;
    if (elsewhere > text().size())
        return;
    setCursorPosition(elsewhere);
    // setSelection() leaves the caret at the end it counts towards, so a selection made backwards
    // needs a negative length: 2 to 5 with the caret at 2 is restored by setSelection(5, -3).
    if (length == 0)
        setCursorPosition(caret);
    else if (caret == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly() || !event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Ctrl+Shift+Insert pastes the X11 selection, as in QLineEdit.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    pasteText(ClipboardReader(selection ? QClipboard::Selection : QClipboard::Clipboard).text());
    event->accept();
}

void TextField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton || isReadOnly() ||
        !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // Without this, insert() would replace the selected text instead of adding at the caret.
    deselect();
    pasteText(ClipboardReader(QClipboard::Selection).text());
    // The rest of QLineEdit's release (its input panel's bookkeeping) without its paste.
    QMouseEvent rest(event->type(), event->position(), event->scenePosition(),
                     event->globalPosition(), Qt::NoButton, event->buttons(), event->modifiers(),
                     event->pointingDevice());
    // With NoButton the copy does not count as a middle click, so QLineEdit does not paste a
    // second time.
    QLineEdit::mouseReleaseEvent(&rest);
}

void TextField::contextMenuEvent(QContextMenuEvent *event)
{
    // QLineEdit's own menu, built as it builds it, but with Paste enabled and fed by one read.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    // In a password echo mode neither Cut nor Copy is offered.
    const bool selected = hasSelectedText() && echoMode() == Normal;
    if (editable) {
        connect(addEntry(menu, "&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable()),
                &QAction::triggered, this, &QLineEdit::undo);
        connect(addEntry(menu, "&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable()),
                &QAction::triggered, this, &QLineEdit::redo);
        menu->addSeparator();
        connect(addEntry(menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected),
                &QAction::triggered, this, &QLineEdit::cut);
    }
    connect(addEntry(menu, "&Copy", QKeySequence::Copy, "edit-copy", selected), &QAction::triggered,
            this, &QLineEdit::copy);
    if (editable) {
        const QString clip = ClipboardReader(QClipboard::Clipboard).text();
        // The lambda holds its own copy of the text, so Paste inserts what enabled it, even if the
        // clipboard has changed since.
        connect(addEntry(menu, "&Paste", QKeySequence::Paste, "edit-paste", !clip.isEmpty()),
                &QAction::triggered, this, [this, clip] { pasteText(clip); });
        connect(addEntry(menu, "Delete", QKeySequence::UnknownKey, "edit-delete",
                         !text().isEmpty() && hasSelectedText()),
                &QAction::triggered, this, [this] { del(); });
    }
    menu->addSeparator();
    connect(addEntry(menu, "Select All", QKeySequence::SelectAll, "edit-select-all",
                     !text().isEmpty() && selectedText() != text()),
            &QAction::triggered, this, &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

} // namespace velumo
