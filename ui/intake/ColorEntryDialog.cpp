/*
 * Turns typed text into a color as the user writes. Each edit reads the whole line again and
 * updates the swatch and the reading under it, and Enter reads it once more and reports the result
 * only if it names a color. No color is kept between edits, so the line's text is what counts.
 */
#include "ui/intake/ColorEntryDialog.h"

#include "ui/widgets/Label.h"
#include "ui/widgets/TextField.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velumo
{

namespace
{
// Room for a long oklch() or color() text, in average characters.
constexpr int LineWidthChars = 36;
constexpr int SwatchHeightLines = 2;
} // namespace

ColorEntryDialog::ColorEntryDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      line_(new TextField(this)), swatch_(new Label(this)), reading_(new QLabel(this))
{
    setObjectName(QStringLiteral("colorEntryDialog"));
    setWindowTitle(tr("Enter Color"));
    line_->setObjectName(QStringLiteral("colorEntryLine"));
    line_->setAccessibleName(tr("Color"));
    line_->setMinimumWidth(line_->fontMetrics().averageCharWidth() * LineWidthChars);
    swatch_->setObjectName(QStringLiteral("colorEntrySwatch"));
    swatch_->setAccessibleName(tr("Color read"));
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setMinimumHeight(line_->fontMetrics().height() * SwatchHeightLines);
    reading_->setObjectName(QStringLiteral("colorEntryReading"));
    reading_->setAccessibleName(tr("Reading"));
    reading_->setWordWrap(true);
    reading_->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(line_);
    layout->addWidget(swatch_);
    layout->addWidget(reading_);
    // The window follows its size hint, so it resizes with the wrapped reading and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(line_, &QLineEdit::textChanged, this, &ColorEntryDialog::lineChanged);
}

void ColorEntryDialog::openWith(Rgb color)
{
    line_->setText(hexText(color));
    // setText() signals only when the text differs, so this call also refreshes the swatch and
    // reading when the line already holds this color.
    lineChanged();
    line_->selectAll();
    line_->setFocus();
    open();
}

void ColorEntryDialog::lineChanged()
{
    const ColorReading reading = readColorText(line_->text());
    if (reading.rgb) {
        swatch_->setTransparent(false);
        swatch_->setColor(colorOf(*reading.rgb));
    } else {
        // No color: the swatch shows the dialog's own background.
        swatch_->setTransparent(true);
    }
    reading_->setText(reading.reading);
}

void ColorEntryDialog::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the keypad carries KeypadModifier, which is ignored here; Ctrl+Enter and other
    // keys, Esc among them, go to QDialog.
    if (!enter || event->modifiers() & ~Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    // A line that names no color stays open, its reading saying why.
    const TakenColor taken = colorFromText(line_->text(), Intake::Entry);
    if (!taken.rgb)
        return;
    // The dialog is closed before the signal goes out, so receivers run with it already hidden.
    accept();
    Q_EMIT entered(taken);
}

} // namespace velumo
