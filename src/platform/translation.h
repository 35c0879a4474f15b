#pragma once

#include <QCoreApplication>

// Texts of the platform's own messages (a number or date that cannot be read, a spreadsheet
// that cannot be read or written): Plataforma::tr("...") puts them in the context "Plataforma"
// of translations/*.ts, where lupdate finds them.
struct Plataforma {
    Q_DECLARE_TR_FUNCTIONS(Plataforma)
};
