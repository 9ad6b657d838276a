/*
 * Takes an error message to the user: ReportError() breaks off a mouse press in progress,
 * completes the punctuation, then calls the installed reporter or, if there is none, opens a modal
 * box.
 */
#include "ui/services/ErrorBoundary.h"

#include "ui/services/Application.h"
#include "ui/services/MouseCapture.h"

#include <QApplication>
#include <QMessageBox>

namespace velumo
{

namespace
{
TErrorReporter &CurrentReporter()
{
    static TErrorReporter reporter;
    return reporter;
}
} // namespace

TErrorReporter SetErrorReporter(TErrorReporter reporter)
{
    // Hands back the previous reporter, so a caller can restore it later.
    return std::exchange(CurrentReporter(), std::move(reporter));
}

QString ErrorBoxText(const QString &message)
{
    // Letters and digits come after '.' in code order and get a full stop; '.', '!' and ')' do
    // not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, Application::Title(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void ReportError(const QString &message)
{
    CancelMouseCapture();
    const QString text = ErrorBoxText(message);
    if (const TErrorReporter &reporter = CurrentReporter())
        reporter(text);
    else
        ShowErrorBox(text);
}

} // namespace velumo
