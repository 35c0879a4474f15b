#pragma once

// What the benchmarks of the purchase screens share: the module's connection on company 1 and
// the process list showing every process of the scaled demo.

#include "platform/db/connection.h"
#include "platform/widgets/date_edit.h"
#include "quotation/cotacao_compra.h"

#include <QCheckBox>
#include <memory>

namespace bench {

inline std::unique_ptr<db::Connection> connectAsCompany1(const QString& conninfo)
{
    auto connection = db::Connection::open(conninfo);
    db::registerDatabase(db::kMainDatabase, connection.get());
    connection->exec(QStringLiteral("call kolmo.pkg_kolmo__set_empresa(1)"));
    return connection;
}

// Shows the list with a period and situations that take in every process.
inline void showEveryProcess(TF_CotacaoCompra& list)
{
    list.show();
    list.cxDateEdit1->setDate(QDate(2000, 1, 1));
    list.cxDateEdit2->setDate(QDate(2100, 1, 1));
    for (QCheckBox* box : list.findChildren<QCheckBox*>())
        box->setChecked(true);
}

}  // namespace bench
