#pragma once

#include <QString>

// The program's own application settings. The title is deliberately not Qt's
// applicationDisplayName, which X11 would append to every window title.
namespace velumo::Application
{

void SetTitle(const QString &title);
QString Title();

void SetHelpFile(const QString &path);
QString HelpFile();

// Makes the windows' font the program's default for the screen's resolution, as
// the classic design has it: menus, message boxes and tips match the windows,
// and the platform's default face is not loaded at start-up as well.
void InstallWindowFont();

// Gives every window the program icon. Decoding it loads Qt's image plugins,
// so the program does it once its window is up.
void InstallWindowIcon();

} // namespace velumo::Application
