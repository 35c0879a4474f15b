/*
 * Prepares the database and the map's model for the comparison tests and gives them short steps
 * for opening, moving, editing and checking. SetUp loads the fixtures, hands the process to the
 * model and hooks up its signal and callback; a test then calls abre before it moves to a row.
 * Checks through item query the tables, not the model's fields.
 */
#include "comparison_fixture.h"

#include <QFile>

void ComparisonTest::SetUp()
{
    DatabaseTest::SetUp();
    emptyAllTables();
    loadFixture("cadastros.sql");
    loadFixture("cotacao.sql");

    // The process can be read only once both fixture files are loaded.
    db::Query processo;
    processo.setSqlText(QStringLiteral("select p.*, c.id_cotacao_compra from kolmo_mat.processo_compra p"
                                       "  join kolmo_mat.cotacao_compra c using (ano_processo, numero_processo)"));
    processo.open();
    materiais.setProcesso(LeProcessoCotacao(processo));
    QObject::connect(&materiais, &MapaCotacao::participanteGravado, [this](int k, double total) {
        totaisRecalculados << k;
        totaisGravados << total;
    });
    // `justifica` is read at each call, so a test can change the answer between two saves.
    materiais.justificaQuantidade = [this](int k) {
        justificativasPedidas << k;
        return justifica;
    };
}

void ComparisonTest::loadFixture(const QString& name)
{
    QFile file(QStringLiteral(COMPARISON_FIXTURES "/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    connection().execScript(file.readAll());
}

void ComparisonTest::abre()
{
    materiais.MontaConsultaMateriais();
    materiais.DepoisDeAbrir();
}

void ComparisonTest::vaiPara(double material)
{
    ASSERT_TRUE(Q_Material.locate({QStringLiteral("codigo_material")}, {material})) << material;
}

void ComparisonTest::edita(double material)
{
    vaiPara(material);
    Q_Material.edit();
}

// `coluna` goes into the statement as an identifier, so it must be a literal column name.
QVariant ComparisonTest::item(const char* coluna, int k, double material)
{
    return scalar(QStringLiteral("select cm.%1 from kolmo_mat.cotacao_compra_material cm"
                                 "  join kolmo_mat.cotacao_compra_fornecedor cf using (id_cotacao_compra_fornecedor)"
                                 " where cf.id_cotacao_compra = 1 and cf.ordem = %2 and cm.codigo_material = %3")
                      .arg(QLatin1String(coluna))
                      .arg(k)
                      .arg(material));
}
