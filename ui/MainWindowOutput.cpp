// The generation options, the Generate button and the output area.

#include "core/ColorLogic.h"
#include "ui/MainWindow.h"
#include "ui/Utf8View.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace velumo
{

namespace
{

// Each writer is one edit block on the document, so one Ctrl+Z brings back what the area held
// before; clear() and setPlainText() would drop the whole undo history instead.
void emptyArea(QTextEdit *area)
{
    QTextCursor all(area->document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void replaceAll(QTextEdit *area, const QString &text)
{
    QTextCursor all(area->document());
    all.beginEditBlock();
    all.select(QTextCursor::Document);
    // An empty format is the area's own font, whatever the caret stood in.
    all.insertText(text, QTextCharFormat());
    all.endEditBlock();
}

void writeText(QTextEdit *area, const QString &text)
{
    // Setting an equal text would still reset the caret and the selection.
    if (area->document()->toRawText() == text)
        return;
    replaceAll(area, text);
    // Where setPlainText() left it: at the start.
    QTextCursor start = area->textCursor();
    start.setPosition(0);
    area->setTextCursor(start);
}

void writeLines(QTextEdit *area, const CodeLines &lines)
{
    QString text;
    for (const std::string &line : lines)
        text +=
            QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) + QLatin1Char('\n');
    replaceAll(area, text);
    QTextCursor end = area->textCursor();
    end.movePosition(QTextCursor::End);
    area->setTextCursor(end);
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
