#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace velumo
{

class ClipboardReader;

// The output area: it holds code, so whatever is pasted or dropped into it arrives as plain text,
// and what leaves it for the clipboard or a drag is plain text too. Rich text would let a pasted
// image reference make the document read any local file, a device or a FIFO among them.
//
// Qt lays a paragraph out whole at every change to it, so the area takes no paste or drop that
// would make it hold more than MaxCharacters: past that a key in one long line would stall.
class CodeArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    /// The most characters (UTF-16 units, line breaks counted) a paste or drop may leave.
    static constexpr qsizetype MaxCharacters = 20'000;

    explicit CodeArea(QWidget *parent = nullptr);

    // One undo step; what the area held is kept in the undo history.
    void replaceCode(const QString &code);

Q_SIGNALS:
    /// A paste or drop was refused; the text says so, for the status bar.
    void insertionRefused(const QString &statusText);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    qsizetype heldCharacters() const;
    // A paste or drop of this text, unless it would overfill the area.
    void insertText(const QString &text);

    // While a drop runs: what the area held before it, since a move within the area removes
    // its selection before the text arrives.
    qsizetype heldBeforeDrop_ = -1;
    bool dropRefused_ = false;
    bool fontPending_ = false;
    // The clipboard as the context menu being built read it, to enable its Paste.
    const ClipboardReader *menuClipboard_ = nullptr;
};

} // namespace velumo
