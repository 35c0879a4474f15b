#pragma once

#include <QCoreApplication>

// Texts of the purchase screens, translated in the context "Cotacao" (translations/*.ts).
inline QString tq(const char* text) { return QCoreApplication::translate("Cotacao", text); }
