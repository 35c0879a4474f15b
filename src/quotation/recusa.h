#pragma once

#include "platform/errors.h"
#include "platform/gui/dialog_service.h"

#include <QString>

// A refused action of the purchase screens: its message in a box with OK, then a quiet end
// (platform::SilentAbort) that leaves the screen as it was.
[[noreturn]] inline void RecusaCotacao(const QString& mensagem, platform::MessageIcon icone = platform::MessageIcon::Error)
{
    platform::dialogs().message(mensagem, icone, {platform::Button::Ok});
    throw platform::SilentAbort();
}
