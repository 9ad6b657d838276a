#pragma once

#include <QString>

// The program's own application settings. The title is deliberately not Qt's
// applicationDisplayName, which X11 would append to every window title.
namespace velumo::Application
{

void setTitle(const QString &title);
QString title();

void setHelpFile(const QString &path);
QString helpFile();

// Gives every window the program icon. Off the way to the first frame, which
// does without it.
void installWindowIcon();

} // namespace velumo::Application
