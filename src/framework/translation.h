#pragma once

#include <QCoreApplication>

// Texts of the form framework and of the module's own forms: Framework::tr("...") puts them in
// the context "Framework" of translations/*.ts, where lupdate finds them.
struct Framework {
    Q_DECLARE_TR_FUNCTIONS(Framework)
};
