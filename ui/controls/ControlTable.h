#pragma once

#include "core/ColorLogic.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

namespace velumo
{

class TLayoutScale;

enum class TControlKind {
    Label,       // Label
    Panel,       // Panel
    Button,      // QPushButton
    RadioButton, // QRadioButton
    ComboBox,    // QComboBox, list only
    ScrollBar,   // ScrollBar
    Edit,        // QLineEdit
    RichEdit,    // QTextEdit
    StatusBar,   // StatusBar
    Bevel,       // Bevel
    Image,       // Image
};

// A font of the layout; an empty family means the window's font.
struct TFontSpec {
    const char *family = nullptr;
    int pixelSize = 0;
    std::optional<TColor> color = {}; // empty: the system text colour
    bool bold = false;
    bool underline = false;
};

enum TControlFlag : unsigned {
    cfNone = 0,
    cfChecked = 1u << 0,
    cfDisabled = 1u << 1,
    cfTransparent = 1u << 2,
    cfWordWrap = 1u << 3,
    cfAutoSize = 1u << 4, // labels: the box just holds the caption, from the row's position
};

struct TRange {
    int min = 0;
    int max = 0;
    int smallStep = 1;
    int largeStep = 1;
};

// One control of a window, in creation order (also the drawing order of
// overlapping controls). Positions are pixels at 120 dpi, relative to the
// parent's client area.
struct TControlRow {
    const char *name;
    TControlKind kind;
    const char *parent = nullptr; // empty: the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    const char *text = ""; // caption, or the picture's resource path
    TFontSpec font = {};
    std::optional<TColor> color = {}; // panels and opaque labels
    unsigned flags = cfNone;
    int maxLength = 0;                            // edits: 0 for no limit
    std::span<const std::string_view> items = {}; // lists
    int itemHeight = 0;
    TRange range = {}; // scroll bars
    // What a screen reader announces; empty keeps the caption as the name.
    const char *accessibleName = nullptr;
    const char *accessibleDescription = nullptr;
};

// The controls BuildControls made, found by their rows' names. Searching the
// window's whole widget tree by name for each control bound, connected and put
// in the Tab order was a measurable part of start-up.
class TBuiltControls
{
public:
    // The control of that name and class; asserts that the table has it.
    template <class TControl> TControl *Get(const char *name) const
    {
        auto *control = qobject_cast<TControl *>(Find(name));
        Q_ASSERT_X(control, name, "missing from the control table");
        return control;
    }
    // The control of that name, or nullptr.
    QWidget *Find(std::string_view name) const;

private:
    friend TBuiltControls BuildControls(QWidget *, std::span<const TControlRow>,
                                        const TLayoutScale &);
    std::vector<std::pair<std::string_view, QWidget *>> controls_;
};

// Builds the controls of a table into a window's client area, scaled, each
// also named after its row for findChild.
TBuiltControls BuildControls(QWidget *client, std::span<const TControlRow> rows,
                             const TLayoutScale &scale);

} // namespace velumo
