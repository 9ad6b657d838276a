#pragma once

#include <QTextEdit>

class QMimeData;

namespace velumo
{

// The output area: it holds code, so whatever is pasted or dropped into it arrives as plain text,
// and what leaves it for the clipboard or a drag is plain text too. Rich text would let a pasted
// image reference make the document read any local file, a device or a FIFO among them.
class CodeArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit CodeArea(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool fontPending_ = false;
};

} // namespace velumo
