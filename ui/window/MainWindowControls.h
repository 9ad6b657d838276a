#pragma once

#include "ui/layout/ControlTable.h"

#include <span>

namespace velumo
{

// The main window's controls, in creation order, laid out at 120 dpi.
std::span<const ControlRow> mainWindowControls();

// The Tab order of the main window's controls, by name.
std::span<const char *const> mainWindowTabOrder();

} // namespace velumo
