// The colour mixer: each slider and its field follow each other, and every
// change of a field recomposes the swatch.

#include "core/ColorLogic.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/Utf8View.h"
#include "ui/Unit1.h"

#include <QLineEdit>

namespace velumo
{

void TForm1::ScrollBar1Change()
{
    SliderChanged(ScrollBar1, RedCh);
}

void TForm1::ScrollBar2Change()
{
    SliderChanged(ScrollBar2, GreenCh);
}

void TForm1::ScrollBar3Change()
{
    SliderChanged(ScrollBar3, BlueCh);
}

void TForm1::RedChChange()
{
    FieldChanged(RedCh, ScrollBar1);
}

void TForm1::GreenChChange()
{
    FieldChanged(GreenCh, ScrollBar2);
}

void TForm1::BlueChChange()
{
    FieldChanged(BlueCh, ScrollBar3);
}

void TForm1::SliderChanged(const QScrollBar *slider, QLineEdit *field)
{
    // Runs the field's handler, nested, when the text differs.
    field->setText(QString::number(slider->value()));
}

void TForm1::FieldChanged(QLineEdit *field, QScrollBar *slider)
{
    const std::int32_t typed = LenientToInt(Utf8View(field->text().toUtf8()));
    // The slider clamps; if it moves, its handler rewrites this field and this
    // handler runs again, nested, before going on.
    slider->setValue(typed);
    // A value past a limit the slider already stands at would otherwise stay
    // in the field and give a component more than two hex digits.
    const QString position = QString::number(slider->value());
    if ((typed < slider->minimum() || typed > slider->maximum()) && field->text() != position)
        SliderChanged(slider, field);

    const QByteArray blue = BlueCh->text().toUtf8();
    const QByteArray green = GreenCh->text().toUtf8();
    const QByteArray red = RedCh->text().toUtf8();
    const std::int32_t b = StrictToInt(Utf8View(blue));
    const std::int32_t g = StrictToInt(Utf8View(green));
    const std::int32_t r = StrictToInt(Utf8View(red));
    ColorDisplay->SetColor(ComposeColor(r, g, b));
}

} // namespace velumo
