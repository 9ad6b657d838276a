#pragma once

namespace velumo
{

// Classic dialog keys that Qt lacks, for every window of the program:
// - while the focus is on a push button or an option, the plain letter of a
//   button's or an option's accelerator runs it, as Alt with the letter does;
// - an arrow key on a push button or an option moves the focus to the
//   previous (Left, Up) or next (Right, Down) enabled control with the same
//   parent in Tab order, wrapping round;
// - an option that the keyboard moves the focus onto becomes checked;
// - Enter (the main keyboard's or the keypad's) presses a push button that
//   has the focus, as Space does; Qt does so only inside dialogs.
void installAccelerators();

} // namespace velumo
