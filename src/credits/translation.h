#pragma once

#include <QCoreApplication>

// Texts of the supplier credit screens: Creditos::tr("...") puts them in the context "Creditos"
// of translations/*.ts, where lupdate finds them.
struct Creditos {
    Q_DECLARE_TR_FUNCTIONS(Creditos)
};
