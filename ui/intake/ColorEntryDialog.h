#pragma once

#include "core/Color.h"
#include "ui/intake/TakenColor.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace velumo
{

class Label;

// A small dialog to type a color in any text that Paste Color takes: a
// swatch and the reading follow the line as it is written; Enter takes the
// color, Esc nothing.
class ColorEntryDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ColorEntryDialog)

public:
    explicit ColorEntryDialog(QWidget *parent = nullptr);

    // Opens, without blocking, with the color written as #RRGGBB and selected.
    void openWith(Rgb color);

Q_SIGNALS:
    // Enter on a line that names a color.
    void entered(const velumo::TakenColor &taken);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void lineChanged();

    QLineEdit *line_;
    Label *swatch_;
    QLabel *reading_;
};

} // namespace velumo
