#include "ui/window/Generator.h"

#include "ui/runtime/ErrorBoundary.h"
#include "ui/widgets/CodeArea.h"
#include "ui/widgets/Option.h"
#include "ui/window/MainWindowControls.h"
#include "ui/window/Mixer.h"
#include "ui/window/PageColors.h"
#include "ui/window/Utf8View.h"

#include <utility>

#include <QComboBox>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>

namespace velumo
{

namespace
{

// Each writer is one edit block on the document, so one Ctrl+Z brings back what the area held
// before; clear() and setPlainText() would drop the whole undo history instead.
void emptyArea(CodeArea *area)
{
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void writeText(CodeArea *area, const QString &text)
{
    // Setting an equal text would still reset the caret and the selection.
    if (area->document()->toRawText() == text)
        return;
    area->replaceCode(text);
    // Where setPlainText() left it: at the start.
    QTextCursor start = area->textCursor();
    start.setPosition(0);
    area->setTextCursor(start);
}

void writeLines(CodeArea *area, const CodeLines &lines)
{
    QString text;
    for (const std::string &line : lines)
        text +=
            QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + QLatin1Char('\n');
    // The same code again would only add an undo step that changes nothing. The document
    // ends its blocks in paragraph separators, and keeps what the user typed unconverted.
    QString raw = text;
    raw.replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
    if (area->document()->toRawText() != raw)
        area->replaceCode(text);
    QTextCursor end = area->textCursor();
    end.movePosition(QTextCursor::End);
    area->setTextCursor(end);
}

} // namespace

Generator::Generator(const MainWindowControls &controls, const PageColors *colors, QObject *parent)
    : QObject(parent), colors_(colors), simpleOption_(controls.simpleOption),
      bodyOption_(controls.bodyOption), cssOption_(controls.cssOption),
      cssPropertyList_(controls.cssPropertyList), outputArea_(controls.outputArea)
{
    setObjectName(QStringLiteral("generator"));
    cssPropertyList_->setCurrentIndex(0);
    using Handler = void (Generator::*)();
    const std::pair<QRadioButton *, Handler> options[] = {
        {simpleOption_, &Generator::simpleOptionClicked},
        {bodyOption_, &Generator::bodyOptionClicked},
        {cssOption_, &Generator::cssOptionClicked},
    };
    for (const auto &[option, onChecked] : options) {
        // Only becoming checked counts: the option that is unchecked runs nothing.
        connect(option, &QAbstractButton::toggled, this, [this, handler = onChecked](bool checked) {
            if (checked)
                (this->*handler)();
        });
    }
    const std::pair<QPushButton *, Handler> buttons[] = {
        {controls.generateButton, &Generator::generateClicked},
        {controls.copyButton, &Generator::copyButtonClicked},
        {controls.clearButton, &Generator::clearButtonClicked},
    };
    for (const auto &[button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, handler);
}

void Generator::setTabStops()
{
    outputArea_->setTabStopDistance(
        8 * QFontMetricsF(outputArea_->font()).horizontalAdvance(QLatin1Char(' ')));
}

void Generator::simpleOptionClicked()
{
    cssPropertyList_->setEnabled(false);
}

void Generator::bodyOptionClicked()
{
    cssPropertyList_->setEnabled(false);
}

void Generator::cssOptionClicked()
{
    if (cssOption_->isChecked()) {
        cssPropertyList_->setEnabled(true);
        cssPropertyList_->setCurrentIndex(0);
    }
}

void Generator::generate(const FieldTexts &fields)
{
    GenerationMode mode;
    if (simpleOption_->isChecked())
        mode = GenerationMode::Simple;
    else if (bodyOption_->isChecked())
        mode = GenerationMode::Body;
    else if (cssOption_->isChecked())
        mode = GenerationMode::Css;
    else
        return;

    const Converted<GenerationResult> generated =
        generateCode(mode, cssPropertyList_->currentIndex(), utf8View(fields.red),
                     utf8View(fields.green), utf8View(fields.blue), colors_->samples());
    // The output area keeps what it holds.
    if (!generated) {
        reportError(conversionErrorText(generated.error()));
        return;
    }

    const GenerationResult &result = *generated;
    if (const auto *text = std::get_if<std::string>(&result))
        writeText(outputArea_,
                  QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    else if (const auto *lines = std::get_if<CodeLines>(&result))
        writeLines(outputArea_, *lines);
}

void Generator::copyButtonClicked()
{
    outputArea_->selectAll();
    outputArea_->copy();
    QTextCursor start = outputArea_->textCursor();
    start.setPosition(0);
    outputArea_->setTextCursor(start);
}

void Generator::clearButtonClicked()
{
    emptyArea(outputArea_);
}

} // namespace velumo
