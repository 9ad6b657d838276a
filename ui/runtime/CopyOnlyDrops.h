#pragma once

namespace velumo
{

// Makes every drop into the program a copy, from the first drag event on. A
// source that proposes a move (another program's text editor does, for
// selected text) would otherwise delete what it gave us once we accept, and
// Qt's widgets accept the proposed action. A widget's drag of its own text
// within itself may still move it.
void installCopyOnlyDrops();

} // namespace velumo
