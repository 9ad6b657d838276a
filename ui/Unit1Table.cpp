// The main window's controls, events, menu and Tab order, as data.

#include "ui/controls/Colors.h"
#include "ui/Unit1.h"

#include <array>

namespace velumo
{

namespace
{

using K = TControlKind;

// The size is in pixels of the 120 dpi design, like the positions, and RowFont scales it. With no
// colour given, a label keeps the system text colour.
constexpr TFontSpec Verdana{"Verdana", 13};
// The font of the four link samples. The colour passed in is only what a sample starts with; a
// double-click replaces it through SetFontColor.
constexpr TFontSpec LinkFont(TColor color)
{
    // The values fill TFontSpec by position, the last two being bold and underline. Both are bool,
    // so swapping those fields in the struct would still compile and turn the links bold instead
    // of underlined.
    return {"Verdana", 13, color, false, true};
}
// The limits, single step and page step the three sliders share. FieldChanged reads the limits
// back from the slider to correct typed values: a field takes three characters, so 300 can be
// typed, but the slider stops at 255 and the field is rewritten to "255". CreateScrollBar starts a
// slider at the low limit, 0, which matches the "0" in the fields and the black swatch.
constexpr TRange ComponentRange{0, 255, 1, 5};

// clang-format off
constexpr TControlRow Controls[] = {
    {.name = "ColorDisplay", .kind = K::Label, .left = 4, .top = 116, .width = 106, .height = 102,
     .color = clBlack,
     .accessibleName = "Colour swatch",
     .accessibleDescription = "The colour mixed from the red, green and blue components."},
    {.name = "ResText", .kind = K::RichEdit, .left = 0, .top = 222, .width = 509, .height = 151,
     .font = {"Courier New", 13},
     .accessibleName = "Generated code",
     .accessibleDescription = "The code Generate Code writes, to edit by hand or copy to the clipboard."},
    {.name = "btnGenerate", .kind = K::Button, .left = 117, .top = 118, .width = 136, .height = 30,
     .text = "&Generate Code", .font = Verdana,
     .accessibleDescription = "Writes the code of the chosen option into the generated code area."},
    {.name = "Panel1", .kind = K::Panel, .left = 4, .top = 4, .width = 249, .height = 109,
     .color = clSilver,
     .accessibleName = "Page background sample",
     .accessibleDescription = "The background of the sample page. A double-click gives it the swatch colour."},
    {.name = "Label2", .kind = K::Label, .parent = "Panel1", .left = 9, .top = 25, .width = 74, .height = 16,
     .text = "Normal Link", .font = LinkFont(clBlue), .flags = cfTransparent | cfAutoSize,
     .accessibleName = "Normal Link sample",
     .accessibleDescription = "The colour of a link not yet visited. A double-click gives it the swatch colour."},
    {.name = "Label3", .kind = K::Label, .parent = "Panel1", .left = 9, .top = 44, .width = 74, .height = 16,
     .text = "Visited Link", .font = LinkFont(clPurple), .flags = cfTransparent | cfAutoSize,
     .accessibleName = "Visited Link sample",
     .accessibleDescription = "The colour of a visited link. A double-click gives it the swatch colour."},
    {.name = "Label4", .kind = K::Label, .parent = "Panel1", .left = 9, .top = 64, .width = 72, .height = 16,
     .text = "Active Link", .font = LinkFont(clRed), .flags = cfTransparent | cfAutoSize,
     .accessibleName = "Active Link sample",
     .accessibleDescription = "The colour of a link while it is clicked. A double-click gives it the swatch colour."},
    {.name = "Label5", .kind = K::Label, .parent = "Panel1", .left = 9, .top = 84, .width = 68, .height = 16,
     .text = "Hover Link", .font = LinkFont(clRed), .flags = cfTransparent | cfAutoSize,
     .accessibleName = "Hover Link sample",
     .accessibleDescription = "The colour of a link under the mouse pointer. A double-click gives it the swatch colour."},
    // Opaque without a colour of its own: it fills its box with the panel's.
    {.name = "Label1", .kind = K::Label, .parent = "Panel1", .left = 9, .top = 4, .width = 65, .height = 16,
     .text = "Plain Text", .font = {"Verdana", 13, clBlack}, .flags = cfAutoSize,
     .accessibleName = "Plain Text sample",
     .accessibleDescription = "The colour of the text of the sample page. A double-click gives it the swatch colour."},
    {.name = "Panel2", .kind = K::Panel, .left = 258, .top = 4, .width = 251, .height = 109},
    {.name = "optSimpleGen", .kind = K::RadioButton, .parent = "Panel2", .left = 9, .top = 9, .width = 224, .height = 16,
     .text = "&Simply generare color", .font = Verdana, .flags = cfChecked,
     .accessibleDescription = "Generate the mixed colour as a hexadecimal value."},
    {.name = "optBodyGen", .kind = K::RadioButton, .parent = "Panel2", .left = 9, .top = 32, .width = 224, .height = 17,
     .text = "Code for <&BODY> tag", .font = Verdana,
     .accessibleDescription = "Generate an HTML BODY tag with the colours of the sample page."},
    {.name = "optCSSGen", .kind = K::RadioButton, .parent = "Panel2", .left = 9, .top = 57, .width = 224, .height = 16,
     .text = "Code for &CSS", .font = Verdana,
     .accessibleDescription = "Generate CSS: the rule set of the sample page, or one property with the mixed colour."},
    {.name = "CSSMode", .kind = K::ComboBox, .parent = "Panel2", .left = 28, .top = 76, .width = 193, .height = 24,
     .font = Verdana, .flags = cfDisabled, .items = CssListEntries, .itemHeight = 16,
     .accessibleName = "CSS code",
     .accessibleDescription = "The complete rule set of the sample page, or the property to write with the mixed colour."},
    {.name = "Panel3", .kind = K::Panel, .left = 258, .top = 116, .width = 251, .height = 102},
    {.name = "Label6", .kind = K::Label, .parent = "Panel3", .left = 4, .top = 14, .width = 30, .height = 16,
     .text = "Red:", .font = Verdana, .flags = cfAutoSize},
    {.name = "Label7", .kind = K::Label, .parent = "Panel3", .left = 4, .top = 44, .width = 44, .height = 16,
     .text = "Green:", .font = Verdana, .flags = cfAutoSize},
    {.name = "Label8", .kind = K::Label, .parent = "Panel3", .left = 4, .top = 74, .width = 33, .height = 16,
     .text = "Blue:", .font = Verdana, .flags = cfAutoSize},
    {.name = "ScrollBar1", .kind = K::ScrollBar, .parent = "Panel3", .left = 54, .top = 8, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = "Red slider", .accessibleDescription = "Sets the red component, 0 to 255."},
    {.name = "RedCh", .kind = K::Edit, .parent = "Panel3", .left = 198, .top = 6, .width = 45, .height = 26,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = "Red component",
     .accessibleDescription = "The red component of the mixed colour, 0 to 255."},
    {.name = "ScrollBar2", .kind = K::ScrollBar, .parent = "Panel3", .left = 54, .top = 40, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = "Green slider", .accessibleDescription = "Sets the green component, 0 to 255."},
    {.name = "ScrollBar3", .kind = K::ScrollBar, .parent = "Panel3", .left = 54, .top = 70, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = "Blue slider", .accessibleDescription = "Sets the blue component, 0 to 255."},
    {.name = "GreenCh", .kind = K::Edit, .parent = "Panel3", .left = 198, .top = 38, .width = 45, .height = 24,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = "Green component",
     .accessibleDescription = "The green component of the mixed colour, 0 to 255."},
    {.name = "BlueCh", .kind = K::Edit, .parent = "Panel3", .left = 198, .top = 69, .width = 45, .height = 24,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = "Blue component",
     .accessibleDescription = "The blue component of the mixed colour, 0 to 255."},
    {.name = "StatusBar1", .kind = K::StatusBar, .left = 0, .top = 373, .width = 511, .height = 22},
    {.name = "Button1", .kind = K::Button, .left = 118, .top = 153, .width = 135, .height = 29,
     .text = "Copy to clipboard", .font = Verdana,
     .accessibleDescription = "Copies the generated code to the clipboard."},
    {.name = "Button2", .kind = K::Button, .left = 118, .top = 187, .width = 135, .height = 30,
     .text = "Clear", .font = Verdana,
     .accessibleDescription = "Empties the generated code area."},
};
// clang-format on

using E = TEvent;
using F = TForm1;

} // namespace

// BuildControls takes these rows in order, so a parent has to stand before its children, as Panel1
// does before Label2. A child's position counts from its parent: Label2 at 9, 25 in Panel1 at 4, 4
// lies at 13, 29 in the window. EventTable and TabOrder repeat the names, so a control has to be
// renamed in all of them. Building connects no handler, so the starting texts, slider values and
// checked option run none.
std::span<const TControlRow> TForm1::ControlTable()
{
    // The array has static storage, so the span stays valid, and so do the views of the row names
    // that TBuiltControls keeps.
    return Controls;
}

// Each row ties a control's name and an event to a member function. The pair must be one
// ConnectEvent knows, or it returns false: CSSMode, for example, could not get a Change row
// without a new case there, as a combo box is neither a line edit nor a slider. For the radio
// buttons Click means becoming checked, by whatever means.
std::span<const TForm1::TEventRow> TForm1::EventTable()
{
    // The mixer rows form a loop that ends by itself, because Qt signals a change only when the
    // value or text differs. Moving ScrollBar1 to 128 runs ScrollBar1Change, which writes "128"
    // into RedCh; RedChChange then sets the slider to 128 again, nothing moves, and the swatch is
    // recomposed. The array is static because the returned span only points to it.
    static constexpr TEventRow Events[] = {
        {"btnGenerate", E::Click, &F::btnGenerateClick},
        {"Panel1", E::Click, &F::Panel1Click},
        {"Panel1", E::DblClick, &F::Panel1DblClick},
        {"Label1", E::Click, &F::Label1Click},
        {"Label1", E::DblClick, &F::Label1DblClick},
        {"Label2", E::Click, &F::Label2Click},
        {"Label2", E::DblClick, &F::Label2DblClick},
        {"Label3", E::Click, &F::Label3Click},
        {"Label3", E::DblClick, &F::Label3DblClick},
        {"Label4", E::Click, &F::Label4Click},
        {"Label4", E::DblClick, &F::Label4DblClick},
        {"Label5", E::Click, &F::Label5Click},
        {"Label5", E::DblClick, &F::Label5DblClick},
        {"optSimpleGen", E::Click, &F::optSimpleGenClick},
        {"optBodyGen", E::Click, &F::optBodyGenClick},
        {"optCSSGen", E::Click, &F::optCSSGenClick},
        {"ScrollBar1", E::Change, &F::ScrollBar1Change},
        {"RedCh", E::Change, &F::RedChChange},
        {"ScrollBar2", E::Change, &F::ScrollBar2Change},
        {"ScrollBar3", E::Change, &F::ScrollBar3Change},
        {"GreenCh", E::Change, &F::GreenChChange},
        {"BlueCh", E::Change, &F::BlueChChange},
        {"Button1", E::Click, &F::Button1Click},
        {"Button2", E::Click, &F::Button2Click},
    };
    return Events;
}

// Each row is one menu item and carries its menu's name and caption with it, so the two Help1 rows
// have to repeat the same pair.
std::span<const TForm1::TMenuRow> TForm1::MenuTable()
{
    // A default QKeyCombination holds Qt::Key_unknown, no key at all, so About has no shortcut,
    // while Exit has Alt+X and Contents F1.
    static constexpr TMenuRow Menu[] = {
        {"File1", "File", "Exit1", "Exit", Qt::ALT | Qt::Key_X, &F::Exit1Click},
        {"Help1", "Help", "Contents1", "Contents", QKeyCombination(Qt::Key_F1), &F::Contents1Click},
        {"Help1", "Help", "About2", "About...", QKeyCombination(), &F::About2Click},
    };
    return Menu;
}

// Names the controls in an order apart from the creation order, which serves parents and overlap:
// ResText is the second row of ControlTable but comes eleventh here. CSSMode keeps its place
// though it starts disabled, as Qt passes over a disabled control while tabbing.
std::span<const char *const> TForm1::TabOrder()
{
    // Options first (Qt enters the group at the checked one), then the list,
    // the mixer fields and sliders, the output area and the buttons.
    static constexpr const char *Order[] = {
        "optSimpleGen", "optBodyGen", "optCSSGen",  "CSSMode", "RedCh",       "GreenCh", "BlueCh",
        "ScrollBar1",   "ScrollBar2", "ScrollBar3", "ResText", "btnGenerate", "Button1", "Button2",
    };
    return Order;
}

} // namespace velumo
