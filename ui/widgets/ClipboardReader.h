#pragma once

#include <QClipboard>
#include <QStringList>

class QColor;
class QMimeData;

namespace velumo
{

// Qt has no clipboard read that asks an X11 owner once: QClipboard::text() asks up to three times,
// each waiting 5 s for an owner that never answers. This asks for the formats once and reads
// only what they offer.
class ClipboardReader
{
public:
    // The clipboard or the X11 selection as it is now.
    explicit ClipboardReader(QClipboard::Mode mode);
    // Data Qt has fetched already (a paste it started, a drop).
    explicit ClipboardReader(const QMimeData *data);

    const QStringList &formats() const { return formats_; }
    // Plain text or links, as QMimeData::hasText() counts them.
    bool hasText() const;
    // What QClipboard::text() gives; empty when no text is offered.
    QString text() const;
    bool hasColor() const;
    // Invalid when no color is offered.
    QColor color() const;

private:
    const QMimeData *data_;
    QStringList formats_; // asked once: on X11 each question is a request to the owner
};

} // namespace velumo
