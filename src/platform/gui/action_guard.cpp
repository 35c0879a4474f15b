/*
 * Runs user actions and ends what they throw: guard catches, and report passes the error to the
 * installed handler or, without one, shows a plain message. The handler is a single one for the
 * whole process, swapped by setExceptionHandler without any locking.
 */
#include "action_guard.h"

#include "dialog_service.h"
#include "platform/errors.h"
#include "translation.h"

namespace platform {

namespace {

ExceptionHandler& installedHandler()
{
    static ExceptionHandler handler;
    return handler;
}

void report(QObject* sender, const std::exception& error)
{
    if (installedHandler()) {
        installedHandler()(sender, error);
        return;
    }
    const auto* known = dynamic_cast<const Error*>(&error);
    showMessage(known ? known->message() : QString::fromUtf8(error.what()), MessageIcon::Error);
}

}  // namespace

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    // A moved-from function has no defined content, so the new handler is assigned at once.
    ExceptionHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

bool guard(QObject* sender, const std::function<void()>& action)
{
    // SilentAbort must be caught before its base std::exception, or quiet endings would be
    // reported as errors.
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
    } catch (const std::exception& error) {
        try {
            report(sender, error);
        } catch (const std::exception& second) {
            // The handler itself failed (the connection may be gone): say it plainly, once.
            showMessage(QString::fromUtf8(error.what()) + QStringLiteral("\n\n") + QString::fromUtf8(second.what()),
                        MessageIcon::Error);
        }
    } catch (...) {
        report(sender, Error(Dialogos::tr("Erro desconhecido")));
    }
    return false;
}

}  // namespace platform
