/*
 * Gives all callers one replaceable dialog service: dialogs() returns the installed one, or else a
 * QtDialogService built on first use.
 */
#include "dialog_service.h"

#include "qt_dialog_service.h"

namespace platform {

namespace {
// Not owned: whoever installs a service keeps it alive until it is replaced.
DialogService* installed = nullptr;
}

DialogService& dialogs()
{
    static QtDialogService real;
    return installed ? *installed : real;
}

void setDialogService(DialogService* service) { installed = service; }

void showMessage(const QString& text, MessageIcon icon) { dialogs().message(text, icon, {Button::Ok}); }

bool askYesNo(const QString& text)
{
    return dialogs().message(text, MessageIcon::Question, {Button::Yes, Button::No}) == Button::Yes;
}

}  // namespace platform
