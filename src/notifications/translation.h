#pragma once

#include <QCoreApplication>

// Texts of the notification dialog and the notification queue: Notificacao::tr("...") puts them
// in the context "Notificacao" of translations/*.ts, where lupdate finds them.
struct Notificacao {
    Q_DECLARE_TR_FUNCTIONS(Notificacao)
};
