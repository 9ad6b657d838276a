#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace velumo
{

// A line edit whose pastes (the paste keys, the X11 selection by middle click, its menu's Paste)
// ask the clipboard's owner once: QLineEdit's own ask up to three times, and its menu three more
// to enable Paste, each waiting 5 s for an owner that never answers.
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // As QLineEdit pastes: over the selection, through the validator, one change notification.
    void pasteText(const QString &text);
    // Moves the caret away and back, keeping the selection, so the next edit starts a new step.
    void endUndoStep();
};

} // namespace velumo
