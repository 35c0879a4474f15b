#pragma once

#include <QCoreApplication>

// Texts of the form framework, translated in the context "Framework" (translations/*.ts).
inline QString tf(const char* text) { return QCoreApplication::translate("Framework", text); }
