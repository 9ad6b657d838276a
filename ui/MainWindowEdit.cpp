// The Edit menu and the swatch's own menu: a colour taken in from the
// clipboard, a drop or the screen goes through the mixer's fields; the mixed
// colour goes out as CSS text or to an element of the sample page.

#include "core/CssColor.h"
#include "ui/ColorDropTarget.h"
#include "ui/MainWindow.h"
#include "ui/runtime/ErrorBoundary.h"
#include "ui/ScreenColorPicker.h"
#include "ui/TakenColor.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StatusBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QMenu>
#include <QMenuBar>

namespace velumo
{

namespace
{

// Hex, RGB and HSL give a text for any colour. The name form is empty when CSS has no name for
// exactly this colour, and callers have to handle that case.
std::optional<QString> colorText(ColorForm form, Rgb rgb)
{
    switch (form) {
    case ColorForm::Hex:
        return QString::fromStdString(cssHex(rgb));
    case ColorForm::Rgb:
        return QString::fromStdString(cssRgb(rgb));
    case ColorForm::Hsl:
        return QString::fromStdString(cssHsl(rgb));
    case ColorForm::Name:
        if (const auto name = cssColorName(rgb))
            return QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size()));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Needs the menu bar, its menus, the swatch and the status bar to exist already, since it looks
// them up or uses them at once.
void MainWindow::setUpEdit()
{
    auto *editMenu = menuBar_->findChild<QMenu *>(QStringLiteral("editMenu"));
    Q_ASSERT(editMenu);
    // The same actions, so the swatch's menu can never say something else.
    swatchMenu_ = new QMenu(this);
    swatchMenu_->setObjectName(QStringLiteral("swatchMenu"));
    // The swatch's menu shares the action objects and does not own them, so a text or enabled
    // state set on one shows in both menus.
    swatchMenu_->addActions(editMenu->actions());
    // Each menu refreshes the copy entries just before it opens, whichever way the user gets to
    // them. The mixed colour may have changed since the last time.
    for (QMenu *menu : {editMenu, swatchMenu_, findChild<QMenu *>(QStringLiteral("copyColorMenu"))})
        connect(menu, &QMenu::aboutToShow, this,
                [this] { runGuarded([&] { updateCopyEntries(); }); });
    // Without this policy the swatch would not emit customContextMenuRequested.
    swatch_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(swatch_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        runGuarded([&] { swatchMenu_->popup(swatch_->mapToGlobal(at)); });
    });

    auto *drops = new ColorDropTarget(swatch_);
    connect(drops, &ColorDropTarget::dropped, this,
            [this](const TakenColor &taken) { runGuarded([&] { takeColor(taken); }); });

    picker_ = new ScreenColorPicker(this);
    connect(picker_, &ScreenColorPicker::picked, this,
            [this](const QColor &color) { runGuarded([&] { takeColor(pickedColor(color)); }); });
    connect(picker_, &ScreenColorPicker::nothingPicked, this, [this](const QString &why) {
        runGuarded([&] { statusBar_->setSimpleText(QStringLiteral("Nothing picked: ") + why); });
    });
    // Gives the entries proper texts before any menu has been opened.
    updateCopyEntries();
}

void MainWindow::pasteColorTriggered()
{
    takeColor(colorFromMimeData(QApplication::clipboard()->mimeData(), Intake::Paste));
}

void MainWindow::pickColorTriggered()
{
    // A second request during a running pick is dropped before it can touch the status bar.
    if (picker_->isPicking())
        return;
    statusBar_->setSimpleText(
        QStringLiteral("Picking: click the colour to take, or press Esc to cancel"));
    picker_->pick();
}

void MainWindow::copyColorAs(ColorForm form)
{
    const std::optional<QString> text = colorText(form, mixedColor());
    if (!text) {
        statusBar_->setSimpleText(QStringLiteral("Nothing copied: the colour has no CSS name"));
        return;
    }
    QApplication::clipboard()->setText(*text);
    statusBar_->setSimpleText(QStringLiteral("Copied ") + *text);
}

// Shows on each copy entry the very text it would put on the clipboard, from the same colorText()
// that copyColorAs() uses. Rows without a copy form are skipped. When the colour has no CSS name,
// that entry says so and is disabled. Each copy row's name must match the object name of an action
// under this window.
void MainWindow::updateCopyEntries()
{
    const Rgb rgb = mixedColor();
    for (const MenuRow &row : menuTable()) {
        if (!row.copyForm)
            continue;
        auto *action = findChild<QAction *>(QLatin1String(row.name));
        const std::optional<QString> text = colorText(*row.copyForm, rgb);
        action->setText(text.value_or(QStringLiteral("No CSS name")));
        action->setEnabled(text.has_value());
    }
}

// The fields change only if a colour was found. The status is shown either way, so a failed paste
// or drop is explained too.
void MainWindow::takeColor(const TakenColor &taken)
{
    if (taken.rgb)
        setMixerColor(*taken.rgb);
    statusBar_->setSimpleText(taken.status);
}

} // namespace velumo
