// The About box's controls, as data.

#include "ui/AboutBox.h"
#include "ui/layout/ControlBinding.h"
#include "ui/widgets/Label.h"

#include <QPushButton>

namespace velumo
{

namespace
{

using K = ControlKind;

// Without a web address of its own the project points to the help built in.
// The address takes the place of %1 once the box is built.
constexpr const char *MoreInformation =
    sizeof(VELUMO_HOMEPAGE_URL) > 1
        ? QT_TRANSLATE_NOOP("velumo::AboutBox",
                            "For more information visit the Velumo web site: %1")
        : QT_TRANSLATE_NOOP("velumo::AboutBox",
                            "For more information see Velumo's help: Help, Contents or F1.");

// clang-format off
constexpr ControlRow Rows[] = {
    {.name = "programIcon", .kind = K::Image, .left = 9, .top = 7, .width = 41, .height = 43,
     .text = ":/velumo/velumo-*.png"},
    {.name = "titleLabel", .kind = K::Label, .left = 59, .top = 16, .width = 249, .height = 28,
     .text = "Velumo " VELUMO_CAPTION_VERSION, .font = {"Tahoma", 23, {}, true}},
    {.name = "separator", .kind = K::Bevel, .left = 20, .top = 211, .width = 296, .height = 11},
    {.name = "descriptionLabel", .kind = K::Label, .left = 28, .top = 57, .width = 285, .height = 93,
     .text = QT_TRANSLATE_NOOP("velumo::AboutBox",
             "Velumo is a little program which helps you to write HTML code concerning color. "
             "Use it to get simple hexadecimal or named color value or to generate <BODY> tag "
             "color settings or various CSS color strings."),
     .flags = {.wordWrap = true}},
    {.name = "websiteLabel", .kind = K::Label, .left = 28, .top = 184, .width = 285, .height = 33,
     .text = MoreInformation,
     .flags = {.wordWrap = true}},
    {.name = "copyrightLabel", .kind = K::Label, .left = 25, .top = 157, .width = 259, .height = 16,
     .text = QT_TRANSLATE_NOOP("velumo::AboutBox", "\u00a9 2026 Velumo developers")},
    {.name = "okButton", .kind = K::Button, .left = 196, .top = 228, .width = 101, .height = 29,
     .text = QT_TRANSLATE_NOOP("velumo::AboutBox", "OK")},
};
// clang-format on

using C = AboutBox::Controls;
constexpr ControlBinding<C> Bindings[] = {
    bindControl<&C::descriptionLabel>("descriptionLabel"),
    bindControl<&C::websiteLabel>("websiteLabel"),
    bindControl<&C::copyrightLabel>("copyrightLabel"),
    bindControl<&C::okButton>("okButton"),
};
// A misspelt name, a member of the wrong class, or one left unbound, stops the build.
static_assert(bindingsMatchRows<C>(Rows, Bindings));
static_assert(holdsOnlyBoundMembers<C>(std::size(Bindings)));

} // namespace

std::span<const ControlRow> AboutBox::controlTable()
{
    return Rows;
}

AboutBox::Controls AboutBox::controlsOf(const BuiltControls &built)
{
    return bindControls<Controls>(built, Bindings);
}

} // namespace velumo
