#include "ui/widgets/Image.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace velumo
{

namespace
{

qint64 area(QSize size)
{
    return qint64(size.width()) * size.height();
}

QIcon iconOfFiles(const QString &source)
{
    const QFileInfo pattern(source);
    const QDir folder = pattern.dir();
    QIcon icon;
    for (const QString &name : folder.entryList({pattern.fileName()}, QDir::Files))
        icon.addFile(folder.filePath(name));
    return icon;
}

} // namespace

Image::Image(const QString &source, QWidget *parent) : QLabel(parent), source_(source)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QPixmap Image::fittingPixmap(double ratio)
{
    if (icon_.isNull())
        icon_ = iconOfFiles(source_);
    const QSize box = size() * ratio;
    QSize fitting(0, 0);
    for (const QSize size : icon_.availableSizes())
        if (size.width() <= box.width() && size.height() <= box.height() &&
            area(size) > area(fitting))
            fitting = size;
    // Asked for in device pixels: a size it holds comes unscaled, the box shrinks the smallest.
    QPixmap pixmap = icon_.pixmap(fitting.isEmpty() ? box : fitting, 1.0);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void Image::showEvent(QShowEvent *event)
{
    // Chosen again only when the window has come to a screen of another ratio.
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
