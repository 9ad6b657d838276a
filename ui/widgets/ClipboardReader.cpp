/*
 * Reads the offered formats once, then fetches text or color only if listed there.
 */
#include "ui/widgets/ClipboardReader.h"

#include <QColor>
#include <QGuiApplication>
#include <QMimeData>

namespace velumo
{

ClipboardReader::ClipboardReader(QClipboard::Mode mode)
    : ClipboardReader(QGuiApplication::clipboard()->mimeData(mode))
{
}

// Borrows data, which must outlive the reader; null gives no formats, so no getter dereferences
// it.
ClipboardReader::ClipboardReader(const QMimeData *data)
    : data_(data), formats_(data ? data->formats() : QStringList())
{
}

bool ClipboardReader::hasText() const
{
    return formats_.contains(QLatin1String("text/plain")) ||
           formats_.contains(QLatin1String("text/uri-list"));
}

QString ClipboardReader::text() const
{
    return hasText() ? data_->text() : QString();
}

bool ClipboardReader::hasColor() const
{
    return formats_.contains(QLatin1String("application/x-color"));
}

QColor ClipboardReader::color() const
{
    // An offered color that fails to convert also comes back invalid.
    return hasColor() ? data_->colorData().value<QColor>() : QColor();
}

} // namespace velumo
