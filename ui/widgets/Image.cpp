/*
 * Picks one of several image files by comparing their sizes with the label's box in device pixels,
 * and loads it when the label is shown.
 */
#include "ui/widgets/Image.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace velumo
{

namespace
{
qint64 area(QSize size)
{
    // Widened before multiplying, so large dimensions cannot overflow an int.
    return qint64(size.width()) * size.height();
}
} // namespace

Image::Image(const QString &source, QWidget *parent) : QLabel(parent), source_(source)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPixmap Image::fittingPixmap(double ratio) const
{
    const QFileInfo pattern(source_);
    const QDir folder = pattern.dir();
    // A box of 32 by 32 at ratio 1.5 takes pictures up to 48 by 48.
    const QSize box = size() * ratio;
    QString best, smallest;
    QSize bestSize(0, 0), smallestSize;
    for (const QString &name : folder.entryList({pattern.fileName()}, QDir::Files)) {
        const QString path = folder.filePath(name);
        const QSize size = QImageReader(path).size();
        // Files whose size cannot be read are passed over.
        if (!size.isValid())
            continue;
        // Both sides must fit; of equal areas the first file listed stays.
        if (size.width() <= box.width() && size.height() <= box.height() &&
            area(size) > area(bestSize)) {
            best = path;
            bestSize = size;
        }
        if (smallest.isEmpty() || area(size) < area(smallestSize)) {
            smallest = path;
            smallestSize = size;
        }
    }
    QPixmap pixmap;
    if (!best.isEmpty())
        pixmap = QPixmap(best);
    else if (!smallest.isEmpty())
        pixmap = QPixmap(smallest).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Makes 48 device pixels at ratio 1.5 take up 32 units of the layout, so the picture is not
    // enlarged.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void Image::showEvent(QShowEvent *event)
{
    // Read again only when the window has come to a screen of another ratio.
    const double ratio = devicePixelRatioF();
    // The ratio starts at 0, so the first show loads. A later resize does not choose again: the
    // box needs its size before then.
    if (ratio != shownRatio_) {
        setPixmap(fittingPixmap(ratio));
        shownRatio_ = ratio;
    }
    QLabel::showEvent(event);
}

} // namespace velumo
