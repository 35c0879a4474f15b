#pragma once

#include "platform/gui/action_guard.h"

#include <QObject>
#include <functional>

namespace ui {

// A control's event handler, told which control raised it (a form may share one handler among
// several controls and tell them apart by the sender's name). Handlers are plain members, so the
// framework may take one out, call it and put it back.
using NotifyEvent = std::function<void(QObject* sender)>;

// Calls the handler, if any, as a user action.
inline void notify(const NotifyEvent& handler, QObject* sender)
{
    if (handler)
        platform::guard([&] { handler(sender); });
}

}  // namespace ui
