/*
 * Shows the logged changes of one quotation in a read-only grid. The constructor binds the
 * quotation's id before it opens the query, and the grid reads straight from that query. The same
 * column table builds the grid and later sets its titles again when the language changes.
 */
#include "cotacao_compra_historico.h"

#include "colunas_grade.h"
#include "instrucoes.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

namespace {

// QT_TRANSLATE_NOOP only marks the titles for translation, so this table holds the source text.
constexpr ColunaGrade kColunas[] = {{"DATA_ALTERACAO", QT_TRANSLATE_NOOP("Cotacao", "Data"), 130},
                                    {"USUARIO", QT_TRANSLATE_NOOP("Cotacao", "Usuário"), 130},
                                    {"NOME_CAMPO", QT_TRANSLATE_NOOP("Cotacao", "Campo"), 160},
                                    {"VALOR_ANTERIOR", QT_TRANSLATE_NOOP("Cotacao", "Valor Anterior"), 110},
                                    {"VALOR_ATUAL", QT_TRANSLATE_NOOP("Cotacao", "Valor Novo"), 110}};

}  // namespace

TF_CotacaoCompraHistorico::TF_CotacaoCompraHistorico(double idCotacaoCompra, QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraHistorico"));
    resize(720, 420);
    Q_Historico.setParent(this);
    Q_Historico.setSql(SqlCotacao(QStringLiteral("historico/alteracoes")));
    Q_Historico.paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(idCotacaoCompra);
    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setQuery(&Q_Historico);
    montaColunas(*DBGrid1, kColunas);
    clientLayout()->addWidget(DBGrid1);
    Q_Historico.open();
    // Called last because it writes the titles into DBGrid1. The class name makes plain that no
    // override of a derived class runs from a constructor.
    TF_CotacaoCompraHistorico::retranslate();
}

void TF_CotacaoCompraHistorico::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(Cotacao::tr("Histórico de Alterações Efetuadas"));
    tituloColunas(*DBGrid1, kColunas);
}
