#pragma once

#include <QCoreApplication>

// Texts of the message boxes: Dialogos::tr("...") puts them in the context "Dialogos" of
// translations/*.ts, where lupdate finds them.
struct Dialogos {
    Q_DECLARE_TR_FUNCTIONS(Dialogos)
};
