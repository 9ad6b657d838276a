/*
 * Turns the rows of a control table into live Qt widgets. BuildControls goes through the rows
 * once, looks each parent up among the controls already made, lets CreateControl choose the widget
 * class, and then applies what the kinds have in common: name, scaled geometry, font, flags and
 * accessibility texts. Each finished control is recorded in TBuiltControls, which serves later
 * rows as well as the caller. The widgets belong to their Qt parents; the lookup holds plain
 * pointers, good only while the window lives.
 */
#include "ui/controls/ControlTable.h"

#include "ui/controls/Bevel.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/StatusBar.h"
#include "ui/services/Fonts.h"
#include "ui/services/Scaling.h"

#include <algorithm>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace velumo
{

namespace
{

QString Text(const char *text)
{
    return QString::fromUtf8(text);
}

QWidget *CreateLabel(const TControlRow &row, QWidget *parent)
{
    auto *label = new Label(parent);
    label->setText(Text(row.text));
    label->setWordWrap(row.flags & cfWordWrap);
    label->SetTransparent(row.flags & cfTransparent);
    if (row.color)
        label->SetColor(*row.color);
    if (row.font.color)
        label->SetFontColor(*row.font.color);
    return label;
}

QWidget *CreatePanel(const TControlRow &row, QWidget *parent)
{
    auto *panel = new Panel(parent);
    if (row.color)
        panel->SetColor(*row.color);
    return panel;
}

QWidget *CreateComboBox(const TControlRow &row, QWidget *parent, const TLayoutScale &scale)
{
    auto *combo = new QComboBox(parent);
    // A string_view need not end in a null character, so the length is passed along.
    for (std::string_view item : row.items)
        combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    // Zero leaves the item height to the style.
    if (row.itemHeight > 0) {
        const QSize itemSize(0, scale.Scale(row.itemHeight));
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemData(i, itemSize, Qt::SizeHintRole);
    }
    return combo;
}

QWidget *CreateScrollBar(const TControlRow &row, QWidget *parent)
{
    auto *bar = new ScrollBar(parent);
    // The range comes before the value, because Qt clamps a value to the range in force, which
    // starts as 0 to 99.
    bar->setRange(row.range.min, row.range.max);
    bar->setSingleStep(row.range.smallStep);
    bar->setPageStep(row.range.largeStep);
    bar->setValue(row.range.min);
    return bar;
}

QWidget *CreateEdit(const TControlRow &row, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    // Set before the text, since Qt cuts a text to the limit in force.
    if (row.maxLength > 0)
        edit->setMaxLength(row.maxLength);
    edit->setText(Text(row.text));
    return edit;
}

QWidget *CreateRichEdit(const TControlRow &row, QWidget *parent)
{
    auto *edit = new QTextEdit(parent);
    edit->setAcceptRichText(true);
    // Tab types a tab character into the code instead of moving the focus on.
    edit->setTabChangesFocus(false);
    edit->setLineWrapMode(QTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The selection shows only while the area has the focus.
    QPalette p = edit->palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight,
               p.brush(QPalette::Inactive, QPalette::Base));
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
               p.brush(QPalette::Inactive, QPalette::Text));
    edit->setPalette(p);
    edit->setPlainText(Text(row.text));
    return edit;
}

QWidget *CreateControl(const TControlRow &row, QWidget *parent, const TLayoutScale &scale)
{
    switch (row.kind) {
    case TControlKind::Label:
        return CreateLabel(row, parent);
    case TControlKind::Panel:
        return CreatePanel(row, parent);
    case TControlKind::Button:
        return new QPushButton(Text(row.text), parent);
    case TControlKind::RadioButton: {
        auto *radio = new QRadioButton(Text(row.text), parent);
        // Radio buttons with the same parent exclude each other in Qt, so at most one row of a
        // panel should carry cfChecked.
        radio->setChecked(row.flags & cfChecked);
        return radio;
    }
    case TControlKind::ComboBox:
        return CreateComboBox(row, parent, scale);
    case TControlKind::ScrollBar:
        return CreateScrollBar(row, parent);
    case TControlKind::Edit:
        return CreateEdit(row, parent);
    case TControlKind::RichEdit:
        return CreateRichEdit(row, parent);
    case TControlKind::StatusBar: {
        auto *bar = new StatusBar(parent);
        bar->SetSimpleText(Text(row.text));
        return bar;
    }
    case TControlKind::Bevel:
        return new Bevel(parent);
    case TControlKind::Image:
        return new Image(Text(row.text), parent);
    }
    // Reached only by a value outside the enumeration. A new kind needs its own case, because
    // BuildControls uses the result without a null check.
    return nullptr;
}

QFont RowFont(const TFontSpec &spec, const TLayoutScale &scale)
{
    // The colour of the spec is not part of a QFont; CreateLabel applies it, and the other kinds
    // ignore it.
    return MakeFont(spec.family, scale.Scale(spec.pixelSize), spec.bold, spec.underline);
}

} // namespace

QWidget *TBuiltControls::Find(std::string_view name) const
{
    // Compares the characters, not the pointers. If two rows shared a name, the earlier one would
    // be found.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const auto &control) { return control.first == name; });
    return found == controls_.end() ? nullptr : found->second;
}

TBuiltControls BuildControls(QWidget *client, std::span<const TControlRow> rows,
                             const TLayoutScale &scale)
{
    TBuiltControls built;
    built.controls_.reserve(rows.size());
    for (const TControlRow &row : rows) {
        // Only rows already handled can be found, hence the parent-first order of the tables.
        QWidget *parent = row.parent ? built.Find(row.parent) : client;
        Q_ASSERT_X(parent, row.name, "parent must come earlier in the table");
        QWidget *control = CreateControl(row, parent, scale);
        control->setObjectName(QLatin1String(row.name));
        control->setGeometry(scale.Scale(QRect(row.left, row.top, row.width, row.height)));
        // Where the stand-in is the font the control inherits anyway, setting it
        // would only make the control lay itself out again.
        if (row.font.family) {
            const QFont font = RowFont(row.font, scale);
            if (font != parent->font())
                control->setFont(font);
        }
        // Has to follow the font, since the size hint measures the caption with it. The position
        // stays, and the row's width and height give way to the hint.
        if (row.flags & cfAutoSize)
            control->resize(control->sizeHint());
        // The stand-in font may wrap one line more than the design's font did;
        // a wrapped label then grows down rather than cut its last line.
        if (row.flags & cfWordWrap)
            control->resize(control->width(),
                            std::max(control->height(), control->heightForWidth(control->width())));
        if (row.flags & cfDisabled)
            control->setEnabled(false);
        if (row.accessibleName)
            control->setAccessibleName(Text(row.accessibleName));
        if (row.accessibleDescription)
            control->setAccessibleDescription(Text(row.accessibleDescription));
        // The key is a view of the row's name, not a copy, so the table's strings must outlive the
        // result.
        built.controls_.emplace_back(row.name, control);
    }
    return built;
}

} // namespace velumo
