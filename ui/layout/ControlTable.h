#pragma once

#include "core/Color.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QWidget>

namespace velumo
{

class LayoutScale;

enum class ControlKind {
    Label,       // Label
    Panel,       // Panel
    Button,      // QPushButton
    RadioButton, // QRadioButton
    ComboBox,    // QComboBox, list only
    ScrollBar,   // ScrollBar
    LineEdit,    // QLineEdit
    TextArea,    // CodeArea, a QPlainTextEdit for code
    StatusBar,   // StatusBar
    Bevel,       // Bevel
    Image,       // Image
};

// A font of the layout; an empty family means the window's font.
struct FontSpec {
    const char *family = nullptr;
    int pixelSize = 0;
    std::optional<Color> color = {}; // empty: the system text color
    bool bold = false;
    bool underline = false;
};

struct ControlFlags {
    bool checked = false;
    bool disabled = false;
    bool transparent = false;
    bool wordWrap = false;
    bool autoSize = false; // labels: the box just holds the caption, from the row's position
};

struct SliderRange {
    int min = 0;
    int max = 0;
    int smallStep = 1;
    int largeStep = 1;
};

// One control of a window, in creation order (also the drawing order of
// overlapping controls). Positions are pixels at 120 dpi, relative to the
// parent's client area.
struct ControlRow {
    const char *name;
    ControlKind kind;
    const char *parent = nullptr; // empty: the window's client area
    int left = 0, top = 0, width = 0, height = 0;
    // The caption (translated), the picture's resource path, or a field's start text.
    const char *text = "";
    FontSpec font = {};
    std::optional<Color> color = {}; // panels and opaque labels
    ControlFlags flags = {};
    int maxLength = 0;                            // edits, in characters: 0 for no limit
    std::span<const std::string_view> items = {}; // lists
    int translatedItems = 0; // lists: how many of the first items are captions to translate
    int itemHeight = 0;
    SliderRange range = {}; // scroll bars
    // What a screen reader announces; empty keeps the caption as the name.
    const char *accessibleName = nullptr;
    const char *accessibleDescription = nullptr;
};

// The controls buildControls made, in the order of their rows. A window takes
// them as typed members through bindControls (ControlBinding.h); searching the
// window's whole widget tree by name for each control was a measurable part of
// start-up.
class BuiltControls
{
public:
    // The control of that name, or nullptr.
    QWidget *find(std::string_view name) const;
    // The control of the row at that index of the table.
    QWidget *at(std::size_t row) const { return controls_.at(row).second; }

private:
    friend BuiltControls buildControls(QWidget *, std::span<const ControlRow>, const LayoutScale &,
                                       const char *);
    std::vector<std::pair<std::string_view, QWidget *>> controls_;
};

// Builds the controls of a table into a window's client area, scaled, each
// also named after its row for findChild. Captions, list captions and
// accessible texts are shown translated in the given translation context;
// the tables mark them with QT_TRANSLATE_NOOP in that context.
BuiltControls buildControls(QWidget *client, std::span<const ControlRow> rows,
                            const LayoutScale &scale, const char *context);

// A caption of a table as the user's language shows it.
QString shownCaption(const char *context, const char *text);

} // namespace velumo
