#include "ui/runtime/ErrorBoundary.h"

#include "ui/runtime/Application.h"
#include "ui/runtime/MouseCapture.h"
#include "ui/runtime/ShownText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace velumo
{

namespace
{
// Enough of a field's text to recognise it; a whole pasted page would take the box
// seconds to lay out.
constexpr qsizetype MaxQuoted = 40;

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

QString conversionErrorText(const ConversionError &error)
{
    // The sentence in the user's language around the field's text as it was typed.
    return QCoreApplication::translate("velumo::ErrorBoundary", "'%1' is not a valid integer value")
        .arg(shownAsGiven(QString::fromStdString(error.text()), MaxQuoted));
}

namespace
{
// The window the box belongs to: the active one, or without a window manager
// to activate windows, the one that has the focus or any visible window.
QWidget *boxOwner()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    if (QWidget *focus = QApplication::focusWidget())
        return focus->window();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() &&
            !(window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip))
            return window;
    }
    return nullptr;
}
} // namespace

void showErrorBox(const QString &message)
{
    const QPointer<QWidget> owner = boxOwner();
    // A modal box: a close button, but nothing to minimise or maximise.
    QMessageBox box(QMessageBox::Critical, Application::title(), message, QMessageBox::Ok, owner,
                    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::MSWindowsFixedSizeDialogHint);
    // A typed text is quoted as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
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
