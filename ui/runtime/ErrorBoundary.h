#pragma once

#include "core/IntSyntax.h"

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QString>

namespace velumo
{

// Shows one error to the user. Replaceable so tests can record errors instead
// of blocking on a modal box.
using ErrorReporter = std::function<void(const QString &message)>;

// Installs a reporter and returns the previous one; an empty one restores the
// error box.
ErrorReporter setErrorReporter(ErrorReporter reporter);

// The error box: modal, error icon, one OK button, the application title as
// its caption, the message as plain text. It stands over the window that was
// active, and gives that window the keyboard back when it closes.
void showErrorBox(const QString &message);

// The text shown for an error message: a period is appended when the last
// character's code is above that of ".".
QString errorBoxText(const QString &message);

// The conversion error's message as the box shows it. A text holding
// right-to-left characters is set apart in a first-strong isolate, so it
// cannot reorder the words around it; a control character, a direction
// control among them, shows as an escape ("\0", "\x1B", "\u202E") rather than
// as nothing; past 40 characters the text is cut with an ellipsis.
QString conversionErrorText(const ConversionError &error);

// Reports an error that escaped a handler: breaks off any press or drag in
// progress, then hands the text to the reporter.
void reportError(const QString &message);

// Runs a handler so that no exception reaches Qt's event loop. Each
// notification has its own boundary, so code that caused a nested
// notification goes on after that notification's error has been shown.
template <class Handler> void runGuarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const ConversionError &e) {
        reportError(conversionErrorText(e));
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Unexpected error"));
    }
}

namespace detail
{
// A handler takes the signal's arguments or none; a member function is
// called on the context.
template <class Context, class Handler, class... Args>
void invokeHandler(Context *context, Handler &handler, const Args &...args)
{
    if constexpr (std::is_invocable_v<Handler &, Context *, const Args &...>)
        std::invoke(handler, context, args...);
    else if constexpr (std::is_invocable_v<Handler &, Context *>)
        std::invoke(handler, context);
    else if constexpr (std::is_invocable_v<Handler &, const Args &...>)
        std::invoke(handler, args...);
    else
        std::invoke(handler);
}
} // namespace detail

// Connects a signal to a handler that runs inside the error boundary: a
// functor, or a member function of the context. The handler takes the
// signal's arguments, or none.
template <class Sender, class Signal, class Context, class Handler>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Context *context,
                                       Handler handler)
{
    return QObject::connect(
        sender, signal, context, [context, handler](const auto &...args) mutable {
            runGuarded([&] { detail::invokeHandler(context, handler, args...); });
        });
}

} // namespace velumo
