#pragma once

namespace velumo
{

// Wraps the application's style in five ways, keeping everything else the
// platform's own:
// - the menu bar's overflow arrow, an icon a fixed window whose menus always
//   fit never shows, is decoded only if it is ever drawn: the first icon read
//   loads Qt's image plugins, which would otherwise happen while the main
//   window is being built;
// - the message boxes' icons are read once, not again for every box, which
//   would fill Qt's pixmap cache box by box;
// - pressing and releasing Alt alone moves the keyboard to the menu bar, as
//   desktop programs do, whatever the platform style says;
// - while the menu bar has the keyboard, its active menu title is drawn
//   highlighted, as when its menu is open;
// - in a dark palette, radio buttons and check boxes get an outline that
//   stands out from the window at 3:1, which the platform's faint one does not.
void installProgramStyle();

} // namespace velumo
