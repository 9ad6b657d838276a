#include "ui/AboutBox.h"

#include "ui/layout/Placement.h"
#include "ui/layout/Scaling.h"
#include "ui/widgets/Label.h"

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace velumo
{

namespace
{

constexpr QSize ClientSize{327, 267};
constexpr QPoint ScreenPosition{341, 245};

} // namespace

AboutBox::AboutBox(QWidget *parent) : AboutBox(screenDpi(), parent) {}

AboutBox::AboutBox(double dpi, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    const LayoutScale scale = windowLayout(dpi);
    setFont(scale.windowFont());
    setWindowTitle(tr("About Velumo"));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    setFixedSize(scale.scaled(ClientSize.width()), scale.scaled(ClientSize.height()));
    const BuiltControls built = buildControls(this, controlTable(), scale, "velumo::AboutBox");
    const Controls controls = controlsOf(built);
    showHomepage(controls.websiteLabel);
    keepGapBelowDescription(built, controls, scale);
    placeAtScreenPixels(this, ScreenPosition);

    okButton_ = controls.okButton;
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &AboutBox::okButtonClicked);
}

void AboutBox::showHomepage(Label *website)
{
    // The address is no text to translate, so the sentence holds its place.
    if constexpr (sizeof(VELUMO_HOMEPAGE_URL) > 1) {
        website->setText(website->text().arg(QLatin1String(VELUMO_HOMEPAGE_URL)));
        website->resize(website->width(),
                        std::max(website->height(), website->heightForWidth(website->width())));
    }
}

void AboutBox::keepGapBelowDescription(const BuiltControls &built, const Controls &controls,
                                       const LayoutScale &scale)
{
    // The stand-in font can wrap the description a line more than the designed
    // font did (at 96 dpi, or scaled by a fraction), and the label grows down
    // over the credit; then the credit and all below it move down instead,
    // keeping the designed gap, and the box grows as much.
    const auto rows = controlTable();
    const auto row = [&rows](std::string_view name) {
        return *std::find_if(rows.begin(), rows.end(),
                             [name](const ControlRow &r) { return r.name == name; });
    };
    const ControlRow &description = row("descriptionLabel");
    const ControlRow &credit = row("copyrightLabel");
    const int gap = scale.scaled(credit.top - (description.top + description.height));
    const int shift =
        controls.descriptionLabel->geometry().bottom() + 1 + gap - controls.copyrightLabel->y();
    if (shift <= 0)
        return;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].top >= credit.top) {
            QWidget *control = built.at(i);
            control->move(control->x(), control->y() + shift);
        }
    }
    setFixedSize(width(), height() + shift);
}

QDialog::DialogCode AboutBox::showModal()
{
    // The box is a window of its own; without a window manager to do it, nothing would give the
    // window it came from its activation back, and that window's shortcuts would stay dead.
    const QPointer<QWidget> opener = QApplication::activeWindow();
    okButton_->setFocus();
    const auto result = static_cast<DialogCode>(exec());
    if (opener && opener->isVisible())
        opener->activateWindow();
    return result;
}

void AboutBox::okButtonClicked()
{
    accept();
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    keepOnScreen(this);
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velumo
