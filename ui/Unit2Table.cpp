// The About box's controls, as data.

#include "ui/Unit2.h"

namespace velumo
{

namespace
{

using K = TControlKind;

// clang-format off
constexpr TControlRow Controls[] = {
    {.name = "Image1", .kind = K::Image, .left = 9, .top = 7, .width = 41, .height = 43,
     .text = ":/velumo/velumo-32.png"},
    {.name = "Label1", .kind = K::Label, .left = 59, .top = 16, .width = 249, .height = 28,
     .text = "Velumo 1.0", .font = {"Tahoma", 23, {}, true}},
    {.name = "Bevel1", .kind = K::Bevel, .left = 20, .top = 211, .width = 296, .height = 11},
    {.name = "Label2", .kind = K::Label, .left = 28, .top = 57, .width = 285, .height = 93,
     .text = "Velumo is a little program which helps you to write HTML code concerning color. "
             "Use it to get simple hexadecimal or named color value or to generate <BODY> tag "
             "color settings or various CSS color strings.",
     .flags = cfWordWrap},
    {.name = "Label3", .kind = K::Label, .left = 28, .top = 184, .width = 285, .height = 33,
     .text = "For more information visit the Velumo web site: https://velumo.example.org/",
     .flags = cfWordWrap},
    {.name = "Label4", .kind = K::Label, .left = 25, .top = 157, .width = 259, .height = 16,
     .text = "\u00a9 2026 Velumo developers"},
    {.name = "Button1", .kind = K::Button, .left = 196, .top = 228, .width = 101, .height = 29,
     .text = "OK"},
};
// clang-format on

} // namespace

// No row names a parent, so all positions count from the dialog's client area, 327 by 267 design
// pixels. The constructor fetches Button1 by that name as a QPushButton, so its name and kind must
// stay. A wrapped label may grow downwards: Label2 ends at 57 + 93 = 150 and Label4 starts at 157,
// which leaves 7 design pixels between them.
std::span<const TControlRow> TForm2::ControlTable()
{
    // Static storage keeps the row names valid for the views BuildControls stores.
    return Controls;
}

} // namespace velumo
