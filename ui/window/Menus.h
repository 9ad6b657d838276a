#pragma once

#include "core/Color.h"
#include "core/Readable.h"
#include "core/VisionSimulation.h"
#include "ui/window/ColorForm.h"
#include "ui/window/SamplePage.h"

#include <array>
#include <span>

#include <QKeyCombination>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velumo
{

// The menus of the main window, and the swatch's own menu, built from one
// nested table. Each entry reports by a signal; the window answers.
class Menus : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Menus)

public:
    // What an entry of its own does.
    enum class Command { Exit, PasteColor, EnterColor, PickColor, Contents, About };

    // A submenu whose entries come from another table.
    enum class Generated {
        None,
        CopyColorAs,         // the copy forms
        GiveSwatchColorTo,   // the sample page's elements
        SimulateColorVision, // the simulations of color vision
        MakeReadable,        // the sample page's texts and the target they reach
        RecentColors,        // the colors taken in lately
    };

    struct Entry {
        const char *name;
        const char *text;
        QKeyCombination shortcut{};
        Command command = Command::Exit;
        Generated submenu = Generated::None;
    };
    struct Menu {
        const char *name;
        const char *text;
        std::span<const Entry> entries;
    };
    static std::span<const Menu> menuTable();

    // Fills the window's menu bar; F10 and the swatch's menu belong to the window.
    Menus(QMenuBar *menuBar, QWidget *window);

    // The Edit menu's entries, for the swatch's context menu.
    QMenu *swatchMenu() const { return swatchMenu_; }

    // The copy entries show the color itself in each form.
    void showCopyTexts(Rgb rgb);

    // What Make Readable aims for, as its two checkable entries stand.
    ReadableTarget readableTarget() const;

    // Builds the color vision entries, which start-up does without; also done
    // when the View menu is first opened before.
    void fillSimulationMenu();

    // The recent colors' entries, newest first.
    void showRecentColors(std::span<const Rgb> colors);

Q_SIGNALS:
    void commandTriggered(velumo::Menus::Command command);
    void copyColorAsTriggered(velumo::ColorForm form);
    void giveSwatchColorTriggered(velumo::SampleElement element);
    void simulationChosen(velumo::VisionSimulation simulation);
    void recentColorChosen(velumo::Rgb color);
    // A menu with the copy entries is about to open.
    void copyEntriesShown();
    void makeReadableTriggered(velumo::SampleElement element);
    void makeAllReadableTriggered();
    void makeSwatchReadableTriggered();
    void readableTargetChanged();

private:
    void addEntries(QMenu *menu, std::span<const Entry> entries);
    void addCopyEntries(QMenu *menu);
    void addGiveEntries(QMenu *menu);
    void addReadableEntries(QMenu *menu);

    QMenuBar *menuBar_;
    QMenu *swatchMenu_ = nullptr;
    QMenu *simulationMenu_ = nullptr;
    QMenu *recentMenu_ = nullptr;
    std::array<QAction *, ColorForms.size()> copyEntries_{};
    QAction *aimForAaaEntry_ = nullptr;
    QAction *everyVisionEntry_ = nullptr;
};

} // namespace velumo
