#pragma once

namespace velumo
{

// Wraps the application's style so that the menu bar's overflow arrow, an
// icon a fixed window whose menus always fit never shows, is decoded only if
// it is ever drawn: the first icon read loads Qt's image plugins, which would
// otherwise happen while the main window is being built. Everything else is
// the platform's own style.
void installStartupStyle();

} // namespace velumo
