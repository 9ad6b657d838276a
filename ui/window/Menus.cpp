/*
 * Builds the menu bar, the swatch's own menu and the F10 shortcut from constant tables, and turns
 * each chosen entry into a signal carrying the value its row stands for; the commands themselves
 * are carried out elsewhere. The constructor walks the menu table and hands the rows to
 * addEntries, which either makes an action or passes a submenu on to the helper that fills it. Two
 * submenus also change after construction: the recent colors are rebuilt on each call, and the
 * color vision entries are added once, on demand. The copy actions are kept by index, so that
 * their captions can be rewritten for the current color.
 */
#include "ui/window/Menus.h"

#include "ui/intake/TakenColor.h"
#include "ui/widgets/QtColor.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace velumo
{

namespace
{

using C = Menus::Command;
using G = Menus::Generated;

// The captions have no mnemonics, so F10 is the keyboard's way into the
// menus besides Alt alone (see the program style).
// clang-format off
constexpr Menus::Entry FileEntries[] = {
    {"exitAction", QT_TRANSLATE_NOOP("velumo::Menus", "Exit"), Qt::ALT | Qt::Key_X, C::Exit},
};
// Ctrl with Shift: the plain Ctrl keys belong to the fields and the output area.
constexpr Menus::Entry EditEntries[] = {
    {"pasteColorAction", QT_TRANSLATE_NOOP("velumo::Menus", "Paste Color"), Qt::CTRL | Qt::SHIFT | Qt::Key_V, C::PasteColor},
    {"enterColorAction", QT_TRANSLATE_NOOP("velumo::Menus", "Enter Color\u2026"), Qt::CTRL | Qt::SHIFT | Qt::Key_E, C::EnterColor},
    {"pickColorAction", QT_TRANSLATE_NOOP("velumo::Menus", "Pick Color from Screen"), Qt::CTRL | Qt::SHIFT | Qt::Key_P, C::PickColor},
    {.name = "recentColorsMenu", .text = QT_TRANSLATE_NOOP("velumo::Menus", "Recent Colors"), .submenu = G::RecentColors},
    {.name = "copyColorMenu", .text = QT_TRANSLATE_NOOP("velumo::Menus", "Copy Color As"), .submenu = G::CopyColorAs},
    {.name = "giveColorMenu", .text = QT_TRANSLATE_NOOP("velumo::Menus", "Give Swatch Color To"), .submenu = G::GiveSwatchColorTo},
    {.name = "makeReadableMenu", .text = QT_TRANSLATE_NOOP("velumo::Menus", "Make Readable"), .submenu = G::MakeReadable},
};
// A submenu row, here as in EditEntries, leaves the shortcut and command at their defaults.
// addEntries moves on before reading either, so the default Command::Exit is never connected.
constexpr Menus::Entry ViewEntries[] = {
    {.name = "colorVisionMenu", .text = QT_TRANSLATE_NOOP("velumo::Menus", "&Simulate Color Vision"), .submenu = G::SimulateColorVision},
};
// A default QKeyCombination holds Qt::Key_unknown, which addEntries takes to mean that there is no
// shortcut, as for About.
constexpr Menus::Entry HelpEntries[] = {
    {"contentsAction", QT_TRANSLATE_NOOP("velumo::Menus", "Contents"), QKeyCombination(Qt::Key_F1), C::Contents},
    {"aboutAction", QT_TRANSLATE_NOOP("velumo::Menus", "About..."), QKeyCombination(), C::About},
};
// The rows stand in menu bar order. One of them has to hold EditEntries itself: the constructor
// finds the Edit menu by that array's address and then uses it without a null check.
constexpr Menus::Menu MenuTable[] = {
    {"fileMenu", QT_TRANSLATE_NOOP("velumo::Menus", "File"), FileEntries},
    {"editMenu", QT_TRANSLATE_NOOP("velumo::Menus", "Edit"), EditEntries},
    {"viewMenu", QT_TRANSLATE_NOOP("velumo::Menus", "View"), ViewEntries},
    {"helpMenu", QT_TRANSLATE_NOOP("velumo::Menus", "Help"), HelpEntries},
};

// The copy entries show the color itself once their menu opens.
struct CopyEntry {
    ColorForm form;
    const char *name;
    const char *text;
};
// A row's position here is also its index in copyEntries_, which addCopyEntries fills and
// showCopyTexts reads.
constexpr CopyEntry CopyEntries[] = {
    {ColorForm::Hex, "copyHexAction", "#RRGGBB"},
    {ColorForm::Rgb, "copyRgbAction", "rgb(r g b)"},
    {ColorForm::Hsl, "copyHslAction", "hsl(h s% l%)"},
    {ColorForm::Oklch, "copyOklchAction", "oklch(l c h)"},
    {ColorForm::Name, "copyNameAction", QT_TRANSLATE_NOOP("velumo::Menus", "CSS name")},
};
// copyEntries_ is sized by ColorForms but indexed by position in CopyEntries, so a length mismatch
// has to stop the build. Only the count is checked, not that each form appears once.
static_assert(std::size(CopyEntries) == ColorForms.size());

using D = VisionDeficiency;

// The mnemonics are pressed inside the open menu, so they take no key from the window.
struct SimulationEntry {
    const char *name;
    const char *text;
    VisionSimulation simulation;
};
// The first three are the anomalies of the submenus at full severity, which is why the severity
// loop in fillSimulationMenu stops one step short of the maximum.
constexpr SimulationEntry Dichromacies[] = {
    {"protanopiaAction", QT_TRANSLATE_NOOP("velumo::Menus", "&Protanopia"), {D::Protanomaly, MaxSeverityTenths}},
    {"deuteranopiaAction", QT_TRANSLATE_NOOP("velumo::Menus", "&Deuteranopia"), {D::Deuteranomaly, MaxSeverityTenths}},
    {"tritanopiaAction", QT_TRANSLATE_NOOP("velumo::Menus", "&Tritanopia"), {D::Tritanomaly, MaxSeverityTenths}},
    {"achromatopsiaAction", QT_TRANSLATE_NOOP("velumo::Menus", "&Achromatopsia"), {D::Achromatopsia}},
};

// The anomalies below full severity, each a submenu of severities.
struct AnomalyEntry {
    const char *name; // the submenu's; its entries add the severity: "protanomaly30Action"
    const char *text;
    VisionDeficiency deficiency;
};
constexpr AnomalyEntry Anomalies[] = {
    {"protanomaly", QT_TRANSLATE_NOOP("velumo::Menus", "P&rotanomaly"), D::Protanomaly},
    {"deuteranomaly", QT_TRANSLATE_NOOP("velumo::Menus", "D&euteranomaly"), D::Deuteranomaly},
    {"tritanomaly", QT_TRANSLATE_NOOP("velumo::Menus", "Tr&itanomaly"), D::Tritanomaly},
};
// clang-format on

QString shown(const char *text)
{
    // The context has to match the one in the tables' QT_TRANSLATE_NOOP marks, or the lookup
    // misses. A text without a translation comes back as it is, which also suits unmarked captions
    // such as "#RRGGBB".
    return QCoreApplication::translate("velumo::Menus", text);
}

// Makes an object name from a caption by dropping its spaces: "give" with the caption "Two Words"
// becomes "giveTwoWordsAction". Callers pass the table's own caption, not the one shownCaption
// returns.
QString entryName(const char *prefix, const char *caption)
{
    QString name = QLatin1String(prefix) + QString::fromUtf8(caption) + QStringLiteral("Action");
    return name.remove(QLatin1Char(' '));
}

} // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const Menus::Menu> Menus::menuTable()
{
    return MenuTable;
}

Menus::Menus(QMenuBar *menuBar, QWidget *window) : QObject(window), menuBar_(menuBar)
{
    setObjectName(QStringLiteral("menus"));
    QMenu *editMenu = nullptr;
    for (const Menu &row : MenuTable) {
        QMenu *menu = menuBar_->addMenu(shown(row.text));
        menu->setObjectName(QLatin1String(row.name));
        addEntries(menu, row.entries);
        // Compares addresses, not contents: only the row built on EditEntries matches.
        if (row.entries.data() == EditEntries)
            editMenu = menu;
    }

    // The same actions, so the swatch's menu can never say something else.
    swatchMenu_ = new QMenu(window);
    swatchMenu_->setObjectName(QStringLiteral("swatchMenu"));
    // Takes the list of actions as it stands, so the Edit menu must be filled by now; an entry
    // added there later would not appear here. The submenus are shared too, so new recent colors
    // or copy captions show in both places.
    swatchMenu_->addActions(editMenu->actions());
    swatchMenu_->addSeparator();
    QAction *swatchReadable = swatchMenu_->addAction(tr("Make Swatch Readable on Background"));
    swatchReadable->setObjectName(QStringLiteral("makeSwatchReadableAction"));
    connect(swatchReadable, &QAction::triggered, this, &Menus::makeSwatchReadableTriggered);
    // aboutToShow comes before the menu is drawn, which leaves a listener time to call
    // showCopyTexts. Opening Copy Color As from within a menu emits the signal again, so answering
    // it must be repeatable.
    connect(swatchMenu_, &QMenu::aboutToShow, this, &Menus::copyEntriesShown);
    connect(editMenu, &QMenu::aboutToShow, this, &Menus::copyEntriesShown);

    auto *openMenu = new QAction(window);
    openMenu->setObjectName(QStringLiteral("openMenuAction"));
    openMenu->setShortcut(QKeySequence(Qt::Key_F10));
    // A shortcut works only while its action belongs to a widget, and this one is in no menu.
    window->addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, [this] {
        // constFirst must not be called on an empty list.
        if (!menuBar_->actions().isEmpty())
            menuBar_->setActiveAction(menuBar_->actions().constFirst());
    });
}

void Menus::addEntries(QMenu *menu, std::span<const Entry> entries)
{
    for (const Entry &entry : entries) {
        if (entry.submenu != Generated::None) {
            QMenu *submenu = menu->addMenu(shown(entry.text));
            submenu->setObjectName(QLatin1String(entry.name));
            // There is no default case, so a compiler that checks enum switches can point out a
            // new Generated value that is not handled here. None was already ruled out above.
            switch (entry.submenu) {
            case Generated::CopyColorAs:
                addCopyEntries(submenu);
                break;
            case Generated::GiveSwatchColorTo:
                addGiveEntries(submenu);
                break;
            case Generated::MakeReadable:
                addReadableEntries(submenu);
                break;
            case Generated::SimulateColorVision:
                // Here menu is the parent of the submenu, so the entries exist before the submenu
                // can be opened from it.
                simulationMenu_ = submenu;
                // Filled after the first frame, or when first opened before.
                connect(menu, &QMenu::aboutToShow, this, &Menus::fillSimulationMenu);
                break;
            case Generated::RecentColors:
                recentMenu_ = submenu;
                // Puts the placeholder in, so the submenu is not empty before the first colors
                // arrive. recentMenu_ must be set first.
                showRecentColors({});
                break;
            case Generated::None:
                break;
            }
            continue;
        }
        QAction *action = menu->addAction(shown(entry.text));
        action->setObjectName(QLatin1String(entry.name));
        if (entry.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(entry.shortcut));
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { Q_EMIT commandTriggered(command); });
    }
}

void Menus::addCopyEntries(QMenu *menu)
{
    for (std::size_t i = 0; i < std::size(CopyEntries); ++i) {
        const CopyEntry &entry = CopyEntries[i];
        QAction *action = menu->addAction(shown(entry.text));
        action->setObjectName(QLatin1String(entry.name));
        copyEntries_[i] = action;
        connect(action, &QAction::triggered, this,
                [this, form = entry.form] { Q_EMIT copyColorAsTriggered(form); });
    }
    connect(menu, &QMenu::aboutToShow, this, &Menus::copyEntriesShown);
}

void Menus::addGiveEntries(QMenu *menu)
{
    for (const SamplePage::SampleRow &sample : SamplePage::sampleTable()) {
        QAction *action = menu->addAction(SamplePage::shownCaption(sample));
        action->setObjectName(entryName("give", sample.caption));
        connect(action, &QAction::triggered, this,
                [this, element = sample.element] { Q_EMIT giveSwatchColorTriggered(element); });
    }
}

void Menus::addReadableEntries(QMenu *menu)
{
    for (const SamplePage::SampleRow &sample : SamplePage::sampleTable()) {
        // The background is not a text, so it can be given a color but not made readable.
        if (sample.element == SampleElement::Background)
            continue;
        QAction *action = menu->addAction(SamplePage::shownCaption(sample));
        action->setObjectName(entryName("readable", sample.caption));
        connect(action, &QAction::triggered, this,
                [this, element = sample.element] { Q_EMIT makeReadableTriggered(element); });
    }
    QAction *all = menu->addAction(tr("All Texts"));
    all->setObjectName(QStringLiteral("readableAllTextsAction"));
    connect(all, &QAction::triggered, this, &Menus::makeAllReadableTriggered);
    menu->addSeparator();
    const auto addOption = [this, menu](const char *name, const char *text) {
        QAction *option = menu->addAction(shown(text));
        option->setObjectName(QLatin1String(name));
        option->setCheckable(true);
        // toggled reports switching on and off alike, and also a change made from code. Both
        // options start unchecked, so the first target is AaRatio without every color vision.
        connect(option, &QAction::toggled, this, &Menus::readableTargetChanged);
        return option;
    };
    aimForAaaEntry_ =
        addOption("aimForAaaAction", QT_TRANSLATE_NOOP("velumo::Menus", "Aim for AAA (7:1)"));
    everyVisionEntry_ = addOption("everyColorVisionAction",
                                  QT_TRANSLATE_NOOP("velumo::Menus", "For Every Color Vision"));
}

ReadableTarget Menus::readableTarget() const
{
    // The check marks are the only record of the target. Both pointers are set by
    // addReadableEntries, so the menu table must keep its Make Readable row.
    return {aimForAaaEntry_->isChecked() ? AaaRatio : AaRatio, everyVisionEntry_->isChecked()};
}

void Menus::showCopyTexts(Rgb rgb)
{
    for (std::size_t i = 0; i < std::size(CopyEntries); ++i) {
        const std::optional<QString> text = colorFormText(CopyEntries[i].form, rgb);
        // A color without a text in this form, such as one with no CSS name, gets a disabled
        // entry; the next color that has one enables it again.
        copyEntries_[i]->setText(text.value_or(tr("No CSS name")));
        copyEntries_[i]->setEnabled(text.has_value());
    }
}

void Menus::showRecentColors(std::span<const Rgb> colors)
{
    constexpr int IconSide = 16;
    // The list is rebuilt whole on each call, so the caller passes all the colors to show and not
    // just the new one.
    recentMenu_->clear();
    if (colors.empty()) {
        recentMenu_->addAction(tr("No colors yet"))->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const Rgb color = colors[i];
        QPixmap icon(IconSide, IconSide);
        icon.fill(toQColor(color));
        // The one-pixel outline reaches one pixel beyond the given size, so 15 keeps it inside the
        // 16-pixel icon. The temporary painter ends with this statement, before the pixmap is made
        // into an icon.
        QPainter(&icon).drawRect(0, 0, IconSide - 1, IconSide - 1);
        QAction *action = recentMenu_->addAction(QIcon(icon), hexText(color));
        action->setObjectName(QStringLiteral("recentColor%1Action").arg(i + 1));
        // The color is captured by value, because the span is only borrowed for this call.
        connect(action, &QAction::triggered, this,
                [this, color] { Q_EMIT recentColorChosen(color); });
    }
}

void Menus::fillSimulationMenu()
{
    // Makes repeated calls harmless: the View menu calls this at each opening, and a second run
    // would double the entries.
    if (!simulationMenu_ || !simulationMenu_->isEmpty())
        return;
    // One group spans the main entries and all the severity submenus, so choosing a severity
    // unchecks whatever was chosen in another menu.
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const auto add = [this, group](QMenu *menu, const QString &name, const QString &text,
                                   VisionSimulation simulation) {
        QAction *action = menu->addAction(text);
        action->setObjectName(name);
        action->setCheckable(true);
        group->addAction(action);
        // triggered, unlike toggled, does not fire for setChecked, so checking normal vision below
        // reports no choice, nor does the entry that loses its mark.
        connect(action, &QAction::triggered, this,
                [this, simulation] { Q_EMIT simulationChosen(simulation); });
        return action;
    };

    add(simulationMenu_, QStringLiteral("normalVisionAction"), tr("&Normal vision"), {D::None})
        ->setChecked(true);
    simulationMenu_->addSeparator();
    for (const SimulationEntry &entry : Dichromacies)
        add(simulationMenu_, QLatin1String(entry.name), shown(entry.text), entry.simulation);
    simulationMenu_->addSeparator();
    for (const AnomalyEntry &anomaly : Anomalies) {
        QMenu *severities = simulationMenu_->addMenu(shown(anomaly.text));
        severities->setObjectName(QLatin1String(anomaly.name) + QStringLiteral("Menu"));
        // The tenths become percent in both name and caption: 3 gives "protanomaly30Action" and 30
        // %. Only the caption follows the locale's digits, so the object names stay the same
        // everywhere.
        for (int tenths = 1; tenths < MaxSeverityTenths; ++tenths) {
            // The first digit is the mnemonic: 3 for 30 %.
            add(severities, QLatin1String(anomaly.name) + QString::number(tenths * 10) + "Action",
                tr("&%1 %", "a severity, in percent").arg(QLocale().toString(tenths * 10)),
                {anomaly.deficiency, tenths});
        }
    }
}

} // namespace velumo
