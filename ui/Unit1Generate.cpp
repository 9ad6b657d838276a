// The generation options, the Generate button and the output area.

#include "core/ColorLogic.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Utf8View.h"
#include "ui/Unit1.h"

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
void EmptyArea(QTextEdit *area)
{
    area->document()->clear();
}

void WriteText(QTextEdit *area, const QString &text)
{
    // Setting an equal text would still reset the caret and the selection.
    if (area->document()->toRawText() == text)
        return;
    EmptyArea(area);
    area->setPlainText(text);
}

void WriteLines(QTextEdit *area, const TCodeLines &lines)
{
    EmptyArea(area);
    for (const std::string &line : lines) {
        QTextCursor end = area->textCursor();
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())) +
                       QLatin1Char('\n'));
        area->setTextCursor(end);
    }
}

} // namespace

void TForm1::optSimpleGenClick()
{
    CSSMode->setEnabled(false);
}

void TForm1::optBodyGenClick()
{
    CSSMode->setEnabled(false);
}

void TForm1::optCSSGenClick()
{
    if (optCSSGen->isChecked()) {
        CSSMode->setEnabled(true);
        CSSMode->setCurrentIndex(0);
    }
}

void TForm1::btnGenerateClick()
{
    TGenMode mode;
    if (optSimpleGen->isChecked())
        mode = gmSimple;
    else if (optBodyGen->isChecked())
        mode = gmBody;
    else if (optCSSGen->isChecked())
        mode = gmCss;
    else
        return;

    const QByteArray red = RedCh->text().toUtf8();
    const QByteArray green = GreenCh->text().toUtf8();
    const QByteArray blue = BlueCh->text().toUtf8();
    const TSampleColors samples{
        .Background = Panel1->Color().value(),
        .Text = Label1->FontColor(),
        .Link = Label2->FontColor(),
        .VLink = Label3->FontColor(),
        .ALink = Label4->FontColor(),
        .Hover = Label5->FontColor(),
    };
    const TGenResult result = GenerateCode(mode, CSSMode->currentIndex(), Utf8View(red),
                                           Utf8View(green), Utf8View(blue), samples);

    if (const auto *text = std::get_if<std::string>(&result))
        WriteText(ResText, QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
    else if (const auto *lines = std::get_if<TCodeLines>(&result))
        WriteLines(ResText, *lines);
}

void TForm1::Button1Click()
{
    ResText->selectAll();
    ResText->copy();
    QTextCursor start = ResText->textCursor();
    start.setPosition(0);
    ResText->setTextCursor(start);
}

void TForm1::Button2Click()
{
    EmptyArea(ResText);
}

} // namespace velumo
