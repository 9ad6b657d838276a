#include "ui/layout/ControlTable.h"

#include "ui/layout/Fonts.h"
#include "ui/layout/Scaling.h"
#include "ui/widgets/Bevel.h"
#include "ui/widgets/CharacterLimit.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Option.h"
#include "ui/widgets/Panel.h"
#include "ui/widgets/ScrollBar.h"
#include "ui/widgets/StatusBar.h"
#include "ui/widgets/TextField.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace velumo
{

namespace
{

// Table texts are UTF-8; a null pointer gives an empty string.
QString text(const char *text)
{
    return QString::fromUtf8(text);
}

// What the controls of one table are built with besides their rows.
struct BuildContext {
    const LayoutScale &scale;
    const char *translationContext;
    QString caption(const char *text) const { return shownCaption(translationContext, text); }
};

QWidget *createLabel(const ControlRow &row, QWidget *parent, const BuildContext &build)
{
    auto *label = new Label(parent);
    label->setText(build.caption(row.text));
    label->setWordWrap(row.flags.wordWrap);
    label->setTransparent(row.flags.transparent);
    if (row.color)
        label->setColor(*row.color);
    if (row.font.color)
        label->setFontColor(*row.font.color);
    return label;
}

QWidget *createPanel(const ControlRow &row, QWidget *parent)
{
    auto *panel = new Panel(parent);
    if (row.color)
        panel->setColor(*row.color);
    return panel;
}

QWidget *createComboBox(const ControlRow &row, QWidget *parent, const BuildContext &build)
{
    auto *combo = new QComboBox(parent);
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        const std::string item(row.items[i]);
        // The entries after the captions are code, shown as the code is written.
        combo->addItem(std::cmp_less(i, row.translatedItems) ? build.caption(item.c_str())
                                                             : QString::fromStdString(item));
    }
    if (row.itemHeight > 0) {
        const QSize itemSize(0, build.scale.scaled(row.itemHeight));
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemData(i, itemSize, Qt::SizeHintRole);
    }
    return combo;
}

QWidget *createScrollBar(const ControlRow &row, QWidget *parent)
{
    auto *bar = new ScrollBar(parent);
    // The range comes before the value, so that the start value is set against the row's own
    // limits and not the default ones.
    bar->setRange(row.range.min, row.range.max);
    bar->setSingleStep(row.range.smallStep);
    bar->setPageStep(row.range.largeStep);
    bar->setValue(row.range.min);
    return bar;
}

QWidget *createLineEdit(const ControlRow &row, QWidget *parent)
{
    auto *edit = new TextField(parent);
    // The limit counts characters as the user sees them; QLineEdit's own counts UTF-16 units.
    if (row.maxLength > 0)
        edit->setValidator(new CharacterLimit(row.maxLength, edit));
    edit->setText(text(row.text));
    return edit;
}

QWidget *createTextArea(const ControlRow &row, QWidget *parent)
{
    auto *edit = new CodeArea(parent);
    edit->setTabChangesFocus(false);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The selection shows only while the area has the focus.
    QPalette p = edit->palette();
    p.setBrush(QPalette::Inactive, QPalette::Highlight,
               p.brush(QPalette::Inactive, QPalette::Base));
    // The text role has to change along with the highlight; otherwise selected text would keep its
    // selection color on the plain background once the focus is gone.
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText,
               p.brush(QPalette::Inactive, QPalette::Text));
    edit->setPalette(p);
    edit->setPlainText(text(row.text));
    return edit;
}

QWidget *createControl(const ControlRow &row, QWidget *parent, const BuildContext &build)
{
    switch (row.kind) {
    case ControlKind::Label:
        return createLabel(row, parent, build);
    case ControlKind::Panel:
        return createPanel(row, parent);
    case ControlKind::Button:
        return new QPushButton(build.caption(row.text), parent);
    case ControlKind::RadioButton: {
        auto *radio = new Option(build.caption(row.text), parent);
        radio->setChecked(row.flags.checked);
        return radio;
    }
    case ControlKind::ComboBox:
        return createComboBox(row, parent, build);
    case ControlKind::ScrollBar:
        return createScrollBar(row, parent);
    case ControlKind::LineEdit:
        return createLineEdit(row, parent);
    case ControlKind::TextArea:
        return createTextArea(row, parent);
    case ControlKind::StatusBar: {
        auto *bar = new StatusBar(parent);
        bar->setSimpleText(build.caption(row.text));
        return bar;
    }
    case ControlKind::Bevel:
        return new Bevel(parent);
    case ControlKind::Image:
        return new Image(text(row.text), parent);
    }
    return nullptr;
}

QFont rowFont(const FontSpec &spec, const LayoutScale &scale)
{
    return makeFont(spec.family, scale.scaled(spec.pixelSize), spec.bold, spec.underline);
}

} // namespace

QString shownCaption(const char *context, const char *text)
{
    // An empty text is no message: Qt would answer it with the catalogue's header.
    if (!*text)
        return {};
    return QCoreApplication::translate(context, text);
}

QWidget *BuiltControls::find(std::string_view name) const
{
    // A linear search in table order: with a repeated name the earliest row wins, and an unknown
    // name gives nullptr.
    const auto found = std::find_if(controls_.begin(), controls_.end(),
                                    [name](const auto &control) { return control.first == name; });
    return found == controls_.end() ? nullptr : found->second;
}

BuiltControls buildControls(QWidget *client, std::span<const ControlRow> rows,
                            const LayoutScale &scale, const char *context)
{
    const BuildContext build{scale, context};
    BuiltControls built;
    built.controls_.reserve(rows.size());
    for (const ControlRow &row : rows) {
        QWidget *parent = row.parent ? built.find(row.parent) : client;
        Q_ASSERT_X(parent, row.name, "parent must come earlier in the table");
        QWidget *control = createControl(row, parent, build);
        control->setObjectName(QLatin1String(row.name));
        control->setGeometry(scale.scaled(QRect(row.left, row.top, row.width, row.height)));
        // Where the stand-in is the font the control inherits anyway, setting it
        // would only make the control lay itself out again.
        if (row.font.family) {
            const QFont font = rowFont(row.font, scale);
            if (font != parent->font())
                control->setFont(font);
        }
        // A plain caption's box in its font: what the label's size hint
        // gives, from one measurement instead of its three; never wider than
        // designed, where it would run into the control beside it.
        if (row.flags.autoSize) {
            const QString caption = build.caption(row.text);
            const QFont fitted = fittedToWidth(control->font(), caption, scale.scaled(row.width));
            if (fitted != control->font())
                control->setFont(fitted);
            control->resize(control->fontMetrics().size(0, caption));
        }
        // The stand-in font may wrap one line more than the design's font did;
        // a wrapped label then grows down rather than cut its last line.
        if (row.flags.wordWrap)
            control->resize(control->width(),
                            std::max(control->height(), control->heightForWidth(control->width())));
        if (row.flags.disabled)
            control->setEnabled(false);
        if (row.accessibleName)
            control->setAccessibleName(build.caption(row.accessibleName));
        if (row.accessibleDescription)
            control->setAccessibleDescription(build.caption(row.accessibleDescription));
        built.controls_.emplace_back(row.name, control);
    }
    return built;
}

} // namespace velumo
