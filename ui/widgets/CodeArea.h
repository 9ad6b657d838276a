#pragma once

#include <QPlainTextEdit>

class QMimeData;
class QTextCursor;

namespace velumo
{

class ClipboardReader;

// The output area: it holds code, so whatever is pasted or dropped into it arrives as plain text,
// and what leaves it for the clipboard or a drag is plain text too. Rich text would let a pasted
// image reference make the document read any local file, a device or a FIFO among them.
//
// Qt lays out a paragraph whole, at about a fifth of a microsecond a character, on every change
// to it; a pasted line of megabytes would stall each key. So a line longer than code ever has is
// held in paragraphs of a bounded length, each after the first marked as the same line's
// continuation, and every text that leaves the area joins them again.
class CodeArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CodeArea(QWidget *parent = nullptr);

    // One undo step; what the area held is kept in the undo history.
    void replaceCode(const QString &code);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void insertCode(QTextCursor &cursor, QStringView code);
    void pasteCode(const QString &code);
    bool deleteAcrossContinuation(QKeyEvent *event);
    qsizetype paragraphCapacity() const;
    QString textBetween(int from, int to) const;

    bool fontPending_ = false;
    // The clipboard as the context menu being built read it, to enable its Paste.
    const ClipboardReader *menuClipboard_ = nullptr;
};

} // namespace velumo
