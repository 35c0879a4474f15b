#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace platform {

// Where an error of a user action ends: the module installs its error form here.
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;
// Installs a handler and returns the one it replaces.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// Runs an action the user triggered (a click, a key, leaving a control). A SilentAbort ends it
// quietly; any other error goes to the installed handler (a plain message before one is
// installed). Nothing crosses the event loop. Returns whether the action ran to its end.
bool guard(QObject* sender, const std::function<void()>& action);
inline bool guard(const std::function<void()>& action) { return guard(nullptr, action); }

// A slot that runs a member function under the guard: connect(b, &QPushButton::clicked, guarded(this, &F::B_NovoClick)).
template <class Object>
auto guarded(Object* object, void (Object::*method)())
{
    return [object, method] { guard(object, [object, method] { (object->*method)(); }); };
}

}  // namespace platform
