// The colour mixer: each slider and its field follow each other, and every
// change of a field recomposes the swatch.

#include "core/ColorLogic.h"
#include "ui/MainWindow.h"
#include "ui/Utf8View.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ScrollBar.h"

#include <QLineEdit>

namespace velumo
{

void MainWindow::sliderChanged(const Channel &channel)
{
    // Runs the field's handler, nested, when the text differs.
    channel.field->setText(QString::number(channel.slider->value()));
}

void MainWindow::fieldChanged(const Channel &channel)
{
    QLineEdit *field = channel.field;
    ScrollBar *slider = channel.slider;
    const std::int32_t typed = lenientToInt(utf8View(field->text().toUtf8()));
    // The slider clamps; if it moves, its handler rewrites this field and this
    // handler runs again, nested, before going on.
    slider->setValue(typed);
    // A value past a limit the slider already stands at would otherwise stay
    // in the field and give a component more than two hex digits.
    const QString position = QString::number(slider->value());
    if ((typed < slider->minimum() || typed > slider->maximum()) && field->text() != position)
        sliderChanged(channel);

    const QByteArray red = channels_[0].field->text().toUtf8();
    const QByteArray green = channels_[1].field->text().toUtf8();
    const QByteArray blue = channels_[2].field->text().toUtf8();
    swatch_->setColor(mixFieldTexts(utf8View(red), utf8View(green), utf8View(blue)));
}

} // namespace velumo
