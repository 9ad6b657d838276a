#pragma once

#include "ui/layout/ControlTable.h"

#include <span>

#include <QDialog>

class QPushButton;

namespace velumo
{
class Label;
class LayoutScale;
} // namespace velumo

namespace velumo
{

// The About box: the program's name, what it is for and where to learn more.
// Built once, hidden, and shown modally as often as asked.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    // Lays the box out for the given resolution (see LayoutScale).
    explicit AboutBox(double dpi, QWidget *parent = nullptr);
    explicit AboutBox(QWidget *parent = nullptr);

    // Shows the box and waits until it closes: Accepted by the OK button (also Enter or Space, as
    // it has the focus), Rejected by the close box.
    DialogCode showModal();

    static std::span<const ControlRow> controlTable();

    // The controls the box's own code moves and connects.
    struct Controls {
        Label *descriptionLabel;
        Label *websiteLabel;
        Label *copyrightLabel;
        QPushButton *okButton;
    };

protected:
    // The box has no Cancel button, so Esc closes nothing.
    void keyPressEvent(QKeyEvent *event) override;
    // At its designed place unless part of it would be off the screen.
    void showEvent(QShowEvent *event) override;

private:
    static Controls controlsOf(const BuiltControls &built);
    static void showHomepage(Label *website);
    void keepGapBelowDescription(const BuiltControls &built, const Controls &controls,
                                 const LayoutScale &scale);
    void okButtonClicked();

    QPushButton *okButton_ = nullptr;
};

} // namespace velumo
