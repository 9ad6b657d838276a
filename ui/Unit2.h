#pragma once

#include "ui/controls/ControlTable.h"

#include <span>

#include <QDialog>

class QPushButton;

namespace velumo
{

// The About box: the program's name, what it is for and where to learn more.
// Built once, hidden, and shown modally as often as asked.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    // How the box was closed, with the platform's values.
    enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

    // Lays the box out for the given resolution (see TLayoutScale).
    explicit TForm2(double dpi, QWidget *parent = nullptr);
    explicit TForm2(QWidget *parent = nullptr);

    // Shows the box and waits until it closes: mrOk by the OK button (also Enter or Space, as it
    // has the focus), mrCancel by the close box.
    int ShowModal();

    static std::span<const TControlRow> ControlTable();

    // The close box ends the box with Cancel.
    void reject() override;

protected:
    // The box has no Cancel button, so Esc closes nothing.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Button1Click();

    QPushButton *Button1 = nullptr;
};

} // namespace velumo
