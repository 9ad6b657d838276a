#include "ui/runtime/ErrorBoundary.h"

#include "ui/runtime/Application.h"
#include "ui/runtime/MouseCapture.h"

#include <QApplication>
#include <QMessageBox>

namespace velumo
{

namespace
{
ErrorReporter &currentReporter()
{
    static ErrorReporter reporter;
    return reporter;
}
} // namespace

ErrorReporter setErrorReporter(ErrorReporter reporter)
{
    return std::exchange(currentReporter(), std::move(reporter));
}

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, Application::title(), message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void reportError(const QString &message)
{
    cancelMouseCapture();
    const QString text = errorBoxText(message);
    if (const ErrorReporter &reporter = currentReporter())
        reporter(text);
    else
        showErrorBox(text);
}

} // namespace velumo
