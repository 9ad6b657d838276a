/*
 * Holds the layout of the main window as data and turns it into widgets. A table row describes a
 * control by its name, kind and place, and a second list ties the same names to members of
 * MainWindowControls, so that callers reach a control through a typed member instead of searching
 * for it. Static assertions hold the rows, the bindings and the struct together at build time. At
 * run time buildMainWindowControls() creates the widgets from the rows and fills the struct, from
 * which mainWindowTabOrder() then picks the controls that Tab visits.
 */
#include "ui/window/MainWindowControls.h"

#include "core/CodeGen.h"
#include "ui/layout/ControlBinding.h"
#include "ui/layout/ControlTable.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Option.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/StatusBar.h"

#include <string_view>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velumo
{

namespace
{

using K = ControlKind;

// The type of the buttons, options, captions, fields and the CSS list. It names no color, so the
// samples cannot use it: LinkFont() and the plainTextSample row repeat the family and size to add
// one. A change of either value belongs in all three places, or the samples no longer match the
// rest.
constexpr FontSpec Verdana{"Verdana", 13};
// Gives the four link samples one font that differs only in color, each taking its start color
// from StartSampleColors. It has to stay constexpr, because the rows that call it are part of a
// constexpr table.
constexpr FontSpec LinkFont(Color color)
{
    // The values go to FontSpec's members by position, so they depend on the order in which it
    // declares them. The last two are spelled out for the links only; the other fonts here leave
    // them out.
    return {"Verdana", 13, color, false, true};
}
// Black, as the fields' 0, 0, 0 compose.
constexpr Color SwatchStartColor = 0x00000000;
// One range for the three sliders, whose ends are those of an 8-bit component. The accessible
// descriptions of the sliders and fields say "0 to 255" as plain text, so they have to be changed
// along with it. The fields' maxLength of 3 comes from the same bound: it has room for 255, but it
// also lets 999 through, so the length alone does not keep a typed value in range.
constexpr SliderRange ComponentRange{0, 255, 1, 5};
// The CSS list's first entry is a caption and shown translated; the others are
// the CSS the generated code begins with, shown as written.
constexpr std::string_view CompleteCssSet =
    QT_TRANSLATE_NOOP("velumo::MainWindow", "complete CSS set");
// Qt's translation tools collect only literals inside the macro, so the caption has to be written
// out here a second time. The comparison is by characters: if the list's first entry were reworded
// alone, the build would stop, where otherwise the caption would quietly lose its translation. The
// entry must also stay first, since the row's translatedItems = 1 covers just that one and
// Generator selects index 0 whenever the CSS option is chosen.
static_assert(CssListEntries[0] == CompleteCssSet);

// clang-format off
constexpr ControlRow Controls[] = {
    {.name = "swatch", .kind = K::Label, .left = 4, .top = 116, .width = 106, .height = 102,
     .color = SwatchStartColor,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Color swatch"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color mixed from the red, green and blue components.")},
    {.name = "outputArea", .kind = K::TextArea, .left = 0, .top = 222, .width = 509, .height = 151,
     .font = {"Courier New", 13},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Generated code"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The code Generate Code writes, to edit by hand or copy to the clipboard.")},
    {.name = "generateButton", .kind = K::Button, .left = 117, .top = 118, .width = 136, .height = 30,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "&Generate Code"), .font = Verdana,
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Writes the code of the chosen option into the generated code area.")},
    {.name = "samplePage", .kind = K::Panel, .left = 4, .top = 4, .width = 249, .height = 109,
     .color = StartSampleColors.background,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Page background sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The background of the sample page. A double-click gives it the swatch color.")},
    {.name = "normalLinkSample", .kind = K::Label, .parent = "samplePage", .left = 9, .top = 25, .width = 74, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Normal Link"), .font = LinkFont(StartSampleColors.link), .flags = {.transparent = true, .autoSize = true},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Normal Link sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color of a link not yet visited. A double-click gives it the swatch color.")},
    {.name = "visitedLinkSample", .kind = K::Label, .parent = "samplePage", .left = 9, .top = 44, .width = 74, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Visited Link"), .font = LinkFont(StartSampleColors.visitedLink), .flags = {.transparent = true, .autoSize = true},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Visited Link sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color of a visited link. A double-click gives it the swatch color.")},
    {.name = "activeLinkSample", .kind = K::Label, .parent = "samplePage", .left = 9, .top = 64, .width = 72, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Active Link"), .font = LinkFont(StartSampleColors.activeLink), .flags = {.transparent = true, .autoSize = true},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Active Link sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color of a link while it is clicked. A double-click gives it the swatch color.")},
    {.name = "hoverLinkSample", .kind = K::Label, .parent = "samplePage", .left = 9, .top = 84, .width = 68, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Hover Link"), .font = LinkFont(StartSampleColors.hoverLink), .flags = {.transparent = true, .autoSize = true},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Hover Link sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color of a link under the mouse pointer. A double-click gives it the swatch color.")},
    // Opaque without a color of its own: it fills its box with the panel's.
    {.name = "plainTextSample", .kind = K::Label, .parent = "samplePage", .left = 9, .top = 4, .width = 65, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Plain Text"), .font = {"Verdana", 13, StartSampleColors.text}, .flags = {.autoSize = true},
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Plain Text sample"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The color of the text of the sample page. A double-click gives it the swatch color.")},
    {.name = "optionsPanel", .kind = K::Panel, .left = 258, .top = 4, .width = 251, .height = 109},
    {.name = "simpleOption", .kind = K::RadioButton, .parent = "optionsPanel", .left = 9, .top = 9, .width = 224, .height = 16,
     // The misspelt caption is the one users know; keep it as it is.
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "&Simply generare color"), .font = Verdana, .flags = {.checked = true},
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Generate the mixed color as a hexadecimal value.")},
    {.name = "bodyOption", .kind = K::RadioButton, .parent = "optionsPanel", .left = 9, .top = 32, .width = 224, .height = 17,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Code for <&BODY> tag"), .font = Verdana,
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Generate an HTML BODY tag with the colors of the sample page.")},
    {.name = "cssOption", .kind = K::RadioButton, .parent = "optionsPanel", .left = 9, .top = 57, .width = 224, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Code for &CSS"), .font = Verdana,
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Generate CSS: the rule set of the sample page, or one property with the mixed color.")},
    {.name = "cssPropertyList", .kind = K::ComboBox, .parent = "optionsPanel", .left = 28, .top = 76, .width = 193, .height = 24,
     .font = Verdana, .flags = {.disabled = true}, .items = CssListEntries, .translatedItems = 1, .itemHeight = 16,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "CSS code"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The complete rule set of the sample page, or the property to write with the mixed color.")},
    {.name = "mixerPanel", .kind = K::Panel, .left = 258, .top = 116, .width = 251, .height = 102},
    {.name = "redCaption", .kind = K::Label, .parent = "mixerPanel", .left = 4, .top = 14, .width = 30, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Red:"), .font = Verdana, .flags = {.autoSize = true}},
    {.name = "greenCaption", .kind = K::Label, .parent = "mixerPanel", .left = 4, .top = 44, .width = 44, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Green:"), .font = Verdana, .flags = {.autoSize = true}},
    {.name = "blueCaption", .kind = K::Label, .parent = "mixerPanel", .left = 4, .top = 74, .width = 33, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Blue:"), .font = Verdana, .flags = {.autoSize = true}},
    {.name = "redSlider", .kind = K::ScrollBar, .parent = "mixerPanel", .left = 54, .top = 8, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Red slider"), .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Sets the red component, 0 to 255.")},
    {.name = "redField", .kind = K::LineEdit, .parent = "mixerPanel", .left = 198, .top = 6, .width = 45, .height = 26,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Red component"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The red component of the mixed color, 0 to 255.")},
    {.name = "greenSlider", .kind = K::ScrollBar, .parent = "mixerPanel", .left = 54, .top = 40, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Green slider"), .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Sets the green component, 0 to 255.")},
    {.name = "blueSlider", .kind = K::ScrollBar, .parent = "mixerPanel", .left = 54, .top = 70, .width = 137, .height = 21,
     .range = ComponentRange,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Blue slider"), .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Sets the blue component, 0 to 255.")},
    {.name = "greenField", .kind = K::LineEdit, .parent = "mixerPanel", .left = 198, .top = 38, .width = 45, .height = 24,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Green component"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The green component of the mixed color, 0 to 255.")},
    {.name = "blueField", .kind = K::LineEdit, .parent = "mixerPanel", .left = 198, .top = 69, .width = 45, .height = 24,
     .text = "0", .font = Verdana, .maxLength = 3,
     .accessibleName = QT_TRANSLATE_NOOP("velumo::MainWindow", "Blue component"),
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "The blue component of the mixed color, 0 to 255.")},
    {.name = "statusBar", .kind = K::StatusBar, .left = 0, .top = 373, .width = 511, .height = 22},
    {.name = "copyButton", .kind = K::Button, .left = 118, .top = 153, .width = 135, .height = 29,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Copy to clipboard"), .font = Verdana,
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Copies the generated code to the clipboard.")},
    {.name = "clearButton", .kind = K::Button, .left = 118, .top = 187, .width = 135, .height = 30,
     .text = QT_TRANSLATE_NOOP("velumo::MainWindow", "Clear"), .font = Verdana,
     .accessibleDescription = QT_TRANSLATE_NOOP("velumo::MainWindow", "Empties the generated code area.")},
};
// clang-format on

using C = MainWindowControls;

// clang-format off
constexpr ControlBinding<C> Bindings[] = {
    bindControl<&C::swatch>("swatch"),
    bindControl<&C::outputArea>("outputArea"),
    bindControl<&C::generateButton>("generateButton"),
    bindControl<&C::samplePage>("samplePage"),
    bindControl<&C::normalLinkSample>("normalLinkSample"),
    bindControl<&C::visitedLinkSample>("visitedLinkSample"),
    bindControl<&C::activeLinkSample>("activeLinkSample"),
    bindControl<&C::hoverLinkSample>("hoverLinkSample"),
    bindControl<&C::plainTextSample>("plainTextSample"),
    bindControl<&C::optionsPanel>("optionsPanel"),
    bindControl<&C::simpleOption>("simpleOption"),
    bindControl<&C::bodyOption>("bodyOption"),
    bindControl<&C::cssOption>("cssOption"),
    bindControl<&C::cssPropertyList>("cssPropertyList"),
    bindControl<&C::mixerPanel>("mixerPanel"),
    bindControl<&C::redCaption>("redCaption"),
    bindControl<&C::greenCaption>("greenCaption"),
    bindControl<&C::blueCaption>("blueCaption"),
    bindControl<&C::redSlider>("redSlider"),
    bindControl<&C::redField>("redField"),
    bindControl<&C::greenSlider>("greenSlider"),
    bindControl<&C::blueSlider>("blueSlider"),
    bindControl<&C::greenField>("greenField"),
    bindControl<&C::blueField>("blueField"),
    bindControl<&C::statusBar>("statusBar"),
    bindControl<&C::copyButton>("copyButton"),
    bindControl<&C::clearButton>("clearButton"),
};
// clang-format on

// A misspelt name, a member of the wrong class, or one left unbound, stops the build.
static_assert(bindingsMatchRows<C>(Controls, Bindings));
// This check is given the struct's type and the number of bindings, 27 at present, but not the
// bindings themselves, so names and classes are left to the check above. A new control therefore
// takes three additions in one change: a row, a member and a binding. With the row alone, the
// assertion below would compare 27 bindings with 28 rows and fail.
static_assert(holdsOnlyBoundMembers<C>(std::size(Bindings)));
// Every row has its member, as a form's every widget has.
static_assert(std::size(Bindings) == std::size(Controls));

} // namespace

// Lets a caller read the layout without building a window. The texts in the rows are the source
// texts, so one that is to be compared with a caption on screen has to be translated first. Places
// are relative to the parent named in the row: redField at left 198 in mixerPanel, itself at 258,
// starts at 456 in the window's own units, before any scaling.
std::span<const ControlRow> mainWindowControlTable()
{
    // The span only points at the table and copies nothing. It stays valid for the whole run,
    // because a constexpr array at namespace scope has static storage.
    return Controls;
}

// Works in two steps: buildControls() makes the widgets in client from the rows, at the given
// scale, and bindControls() then puts each one into the member its name is bound to. The struct is
// returned by value, and users such as Generator copy out of it the pointers they need. Some rows
// depend on each other's numbers: outputArea begins at 222 and is 151 high, so it ends at 373,
// just where statusBar begins, and making one taller means moving the other.
MainWindowControls buildMainWindowControls(QWidget *client, const LayoutScale &scale)
{
    // The context has to be the one named in the table's QT_TRANSLATE_NOOP marks. Qt looks a text
    // up by context and source together, so under any other context the captions and accessible
    // texts would stay in the source language.
    return bindControls<C>(buildControls(client, Controls, scale, "velumo::MainWindow"), Bindings);
}

// Lists the 14 controls that take part in the Tab order; the other 13 of the 27 are labels, panels
// and the status bar. The table's order would not serve, as it has outputArea ahead of the options
// and redSlider ahead of redField. The CSS list has its place although it starts disabled: Qt
// passes over a disabled widget until Generator enables it. The size is part of the return type,
// so a control added needs a larger one, while one removed without lowering it would leave a null
// pointer at the end.
std::array<QWidget *, 14> mainWindowTabOrder(const MainWindowControls &controls)
{
    // Options first (Qt enters the group at the checked one), then the list,
    // the mixer fields and sliders, the output area and the buttons.
    return {
        controls.simpleOption, controls.bodyOption,  controls.cssOption,  controls.cssPropertyList,
        controls.redField,     controls.greenField,  controls.blueField,  controls.redSlider,
        controls.greenSlider,  controls.blueSlider,  controls.outputArea, controls.generateButton,
        controls.copyButton,   controls.clearButton,
    };
}

} // namespace velumo
