#pragma once

namespace velumo
{

// What every window of the program relies on, set up once before the first
// window is built, by the program entry and the window tests alike: the
// application title and help file, the window font as the program's default
// (so menus, message boxes and tips match the windows) while status bars keep
// the desktop's status-bar font, and the program-wide
// keyboard accelerators, mouse-capture tracking, copy-only drops and start-up style.
void setUpProgram();

} // namespace velumo
