#include "ui/widgets/Image.h"

#include <QPixmap>

namespace velumo
{

Image::Image(const QString &source, QWidget *parent) : QLabel(parent), source_(source)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::showEvent(QShowEvent *event)
{
    if (pixmap().isNull())
        setPixmap(QPixmap(source_));
    QLabel::showEvent(event);
}

} // namespace velumo
