// One rule for an item's total: the routine the portal stores with gives, for the same inputs,
// the total the quotation map's price grid computes.
#include "quotation/preco_item.h"
#include "test_database.h"

#include "platform/db/query.h"

namespace {

struct Caso {
    const char* tipo;  // as the map's grid shows it
    double unitario, quantidade, ipi, icms, st, desconto, acrescimo;
};

class TotalItem : public testsupport::DatabaseTest, public testing::WithParamInterface<Caso> {};

TEST_P(TotalItem, TheStoredTotalIsTheMapsTotal)
{
    const Caso& c = GetParam();
    ValoresItem item;
    item.tipoImposto = QString::fromUtf8(c.tipo);
    item.valorUnitario = c.unitario;
    item.quantidadeCompra = c.quantidade;
    item.valorImposto = c.ipi;
    item.percentualIcms = c.icms;
    item.valorIcmsSt = c.st;
    item.valorDesconto = c.desconto;
    item.valorAcrescimo = c.acrescimo;
    const double doMapa = ValorTotalItem(item);

    // The portal sends what the supplier typed as exact decimal texts.
    const auto texto = [](double v) { return QString::number(v, 'f', 5); };
    const QString total = scalar(QStringLiteral("select CAST(kolmo_mat.pkg_cotacao_compra_material__valor_total_item('%1', %2, %3, %4, %5, %6, %7, %8) AS text)")
                                     .arg(QString(c.tipo) == "%" ? "P" : "V", texto(c.unitario), texto(c.quantidade), texto(c.ipi),
                                          texto(c.icms), texto(c.st), texto(c.desconto), texto(c.acrescimo)))
                              .toString();
    EXPECT_EQ(total, QString::number(doMapa, 'f', 8));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TotalItem,
    testing::Values(Caso{"%", 12.34, 3, 0, 0, 0, 0, 0}, Caso{"%", 66.5856, 45, 0, 18, 0, 0, 0},
                    Caso{"%", 10, 2, 5, 10, 1, 2, 3}, Caso{"$", 10, 2, 10, 5, 0, 0, 0},
                    Caso{"%", 1.23456, 7, 0, 18, 0, 0, 0}, Caso{"%", 4.35, 1000, 7.5, 12, 0.35, 10.1, 0.99},
                    Caso{"$", 0.00001, 0.0001, 0, 0, 0, 0, 0}, Caso{"%", 99999.99999, 12.5, 15, 18, 120.55, 1.01, 0.01},
                    Caso{"%", 0.1, 3, 0, 0, 0, 0.3, 0}, Caso{"$", 0, 10, 0, 0, 0, 0, 0}));

}  // namespace
