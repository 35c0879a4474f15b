#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace platform {

// Where an error of a user action ends: the module installs its error form here.
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;
void setExceptionHandler(ExceptionHandler handler);

// Runs an action the user triggered. A SilentAbort ends it quietly; any other error goes to the
// installed handler (a plain message before one is installed). Nothing crosses the event loop.
void guard(QObject* sender, const std::function<void()>& action);

// A slot that runs a member function under the guard: connect(b, &QPushButton::clicked, guarded(this, &F::B_NovoClick)).
template <class Object>
auto guarded(Object* object, void (Object::*method)())
{
    return [object, method] { guard(object, [object, method] { (object->*method)(); }); };
}

}  // namespace platform
