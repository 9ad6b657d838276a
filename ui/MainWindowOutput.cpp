// The generation options, the Generate button and the output area.

#include "core/ColorLogic.h"
#include "ui/MainWindow.h"
#include "ui/Utf8View.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velumo
{

namespace
{

// QTextEdit::clear() and setPlainText() keep the character format under the
// caret, so code written after pasted rich text would take on its formatting;
// clearing the document drops it and leaves the area's own font.
void emptyArea(QTextEdit *area)
{
    area->document()->clear();
}

void writeText(QTextEdit *area, const QString &text)
{
    // Setting an equal text would still reset the caret and the selection.
    if (area->document()->toRawText() == text)
        return;
    emptyArea(area);
    area->setPlainText(text);
}

void writeLines(QTextEdit *area, const CodeLines &lines)
{
    emptyArea(area);
    for (const std::string &line : lines) {
        QTextCursor end = area->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) +
                       QLatin1Char('\n'));
        area->setTextCursor(end);
    }
}

} // namespace

void MainWindow::simpleOptionClicked()
{
    cssPropertyList_->setEnabled(false);
}

void MainWindow::bodyOptionClicked()
{
    cssPropertyList_->setEnabled(false);
}

void MainWindow::cssOptionClicked()
{
    if (cssOption_->isChecked()) {
        cssPropertyList_->setEnabled(true);
        cssPropertyList_->setCurrentIndex(0);
    }
}

void MainWindow::generateButtonClicked()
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

    const QByteArray red = channels_[0].field->text().toUtf8();
    const QByteArray green = channels_[1].field->text().toUtf8();
    const QByteArray blue = channels_[2].field->text().toUtf8();
    const GenerationResult result =
        generateCode(mode, cssPropertyList_->currentIndex(), utf8View(red), utf8View(green),
                     utf8View(blue), sampleColors());

    if (const auto *text = std::get_if<std::string>(&result))
        writeText(outputArea_,
                  QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    else if (const auto *lines = std::get_if<CodeLines>(&result))
        writeLines(outputArea_, *lines);
}

void MainWindow::copyButtonClicked()
{
    outputArea_->selectAll();
    outputArea_->copy();
    QTextCursor start = outputArea_->textCursor();
    start.setPosition(0);
    outputArea_->setTextCursor(start);
}

void MainWindow::clearButtonClicked()
{
    emptyArea(outputArea_);
}

} // namespace velumo
