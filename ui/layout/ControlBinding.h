#pragma once

// A window's controls as typed members, the way uic writes them out from a
// form, bound to the rows of its control table instead of generated: each
// binding names a row, and the compiler checks that the row exists and makes
// the member's class, and that the bindings set every member once.

#include "ui/layout/ControlTable.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include <QObject>
#include <QtGlobal>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velumo
{

class Bevel;
class CodeArea;
class Image;
class Label;
class Option;
class Panel;
class ScrollBar;
class StatusBar;

// The kind of row that makes a class, as buildControls makes them.
template <class Control> inline constexpr std::optional<ControlKind> KindMaking{};
template <> inline constexpr std::optional<ControlKind> KindMaking<Label> = ControlKind::Label;
template <> inline constexpr std::optional<ControlKind> KindMaking<Panel> = ControlKind::Panel;
template <>
inline constexpr std::optional<ControlKind> KindMaking<QPushButton> = ControlKind::Button;
template <>
inline constexpr std::optional<ControlKind> KindMaking<Option> = ControlKind::RadioButton;
template <>
inline constexpr std::optional<ControlKind> KindMaking<QComboBox> = ControlKind::ComboBox;
template <>
inline constexpr std::optional<ControlKind> KindMaking<ScrollBar> = ControlKind::ScrollBar;
template <>
inline constexpr std::optional<ControlKind> KindMaking<QLineEdit> = ControlKind::LineEdit;
template <>
inline constexpr std::optional<ControlKind> KindMaking<CodeArea> = ControlKind::TextArea;
template <>
inline constexpr std::optional<ControlKind> KindMaking<StatusBar> = ControlKind::StatusBar;
template <> inline constexpr std::optional<ControlKind> KindMaking<Bevel> = ControlKind::Bevel;
template <> inline constexpr std::optional<ControlKind> KindMaking<Image> = ControlKind::Image;

// One member of a struct of controls and the row whose control it holds.
template <class Controls> struct ControlBinding {
    std::string_view name;
    ControlKind kind;
    // Sets the member; false when the control is not of the member's class.
    bool (*assign)(Controls &controls, QWidget *control);
};

namespace detail
{
template <class Member> struct MemberOf;
template <class Controls, class Control> struct MemberOf<Control * Controls::*> {
    using Owner = Controls;
    using Class = Control;
};

template <auto Member>
bool assignControl(typename MemberOf<decltype(Member)>::Owner &controls, QWidget *control)
{
    auto *typed = qobject_cast<typename MemberOf<decltype(Member)>::Class *>(control);
    controls.*Member = typed;
    return typed != nullptr;
}

// Never defined: a call in a constant expression stops the build with its name.
void bindingNamesNoRowOfItsKind();
void bindingRepeatsANameOrAMember();
} // namespace detail

// The binding of a member to the row of that name.
template <auto Member>
constexpr ControlBinding<typename detail::MemberOf<decltype(Member)>::Owner>
bindControl(std::string_view name)
{
    using Class = typename detail::MemberOf<decltype(Member)>::Class;
    static_assert(KindMaking<Class>.has_value(), "no kind of row makes this class");
    return {name, *KindMaking<Class>, &detail::assignControl<Member>};
}

// Whether each binding names a row of its member's kind, and no name or member
// comes twice. Meant for a static_assert beside the tables, together with
// holdsOnlyBoundMembers.
template <class Controls>
consteval bool bindingsMatchRows(std::span<const ControlRow> rows,
                                 std::span<const ControlBinding<Controls>> bindings)
{
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        bool found = false;
        for (const ControlRow &row : rows)
            found = found || (std::string_view(row.name) == bindings[i].name &&
                              row.kind == bindings[i].kind);
        if (!found)
            detail::bindingNamesNoRowOfItsKind();
        for (std::size_t j = i + 1; j < bindings.size(); ++j) {
            if (bindings[i].name == bindings[j].name || bindings[i].assign == bindings[j].assign)
                detail::bindingRepeatsANameOrAMember();
        }
    }
    return true;
}

// Whether the bindings, each a different member, cover every member of a
// struct that holds control pointers only.
template <class Controls> consteval bool holdsOnlyBoundMembers(std::size_t bindingCount)
{
    return sizeof(Controls) == bindingCount * sizeof(void *);
}

// The struct of a window's controls, each member set from the built control of
// its binding's row. A control of another class than its member's (which the
// checks above rule out unless buildControls and KindMaking disagree) stops the
// program, in every build.
template <class Controls>
Controls bindControls(const BuiltControls &built,
                      std::span<const ControlBinding<Controls>> bindings)
{
    Controls controls{};
    for (const ControlBinding<Controls> &binding : bindings) {
        QWidget *control = built.find(binding.name);
        if (!control || !binding.assign(controls, control))
            qFatal("The control table makes no %.*s of its member's class",
                   static_cast<int>(binding.name.size()), binding.name.data());
    }
    return controls;
}

} // namespace velumo
