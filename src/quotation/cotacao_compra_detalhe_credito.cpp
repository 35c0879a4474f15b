/*
 * Lists the credits a query returns for one supplier code and opens the current one in the credit
 * form. The constructor does the whole set-up: it binds the supplier code, builds button and grid
 * and opens the query last, so the rows are read once, when the window is created. The handler
 * takes the credit id from the query's current row.
 */
#include "cotacao_compra_detalhe_credito.h"

#include "colunas_grade.h"
#include "credits/identificacao_credito_pagar.h"
#include "instrucoes.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QTableView>

namespace {

// The constructor builds the columns from this table and retranslate sets their titles from it, so
// the texts stay untranslated here.
constexpr ColunaGrade kColunas[] = {{"DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 130},
                                    {"DOCUMENTO", QT_TRANSLATE_NOOP("Cotacao", "Documento"), 100},
                                    {"CIFRA_INDICE", QT_TRANSLATE_NOOP("Cotacao", "Moeda"), 60},
                                    {"VALOR", QT_TRANSLATE_NOOP("Cotacao", "Valor"), 110, ",0.00"},
                                    {"VALOR_PENDENTE", QT_TRANSLATE_NOOP("Cotacao", "Pendente"), 110, ",0.00"}};

}  // namespace

TF_CotacaoCompraDetalheCredito::TF_CotacaoCompraDetalheCredito(double codigoFornecedor, QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheCredito"));
    resize(640, 360);
    Q_Creditos.setParent(this);
    Q_Creditos.setSql(SqlCotacao(QStringLiteral("consultas/creditos_abertos")));
    Q_Creditos.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    B_Detalhes = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_Detalhes"), QStyle::SP_FileDialogDetailedView);
    connect(B_Detalhes, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalheCredito::B_DetalhesClick));
    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->setQuery(&Q_Creditos);
    montaColunas(*DBGrid1, kColunas);
    // A double click presses the button instead of calling the handler, so it gets the same guard
    // and does nothing while the button is disabled.
    connect(DBGrid1->view(), &QTableView::doubleClicked, B_Detalhes, &QToolButton::click);
    clientLayout()->addWidget(DBGrid1);
    Q_Creditos.open();
    TF_CotacaoCompraDetalheCredito::retranslate();
}

void TF_CotacaoCompraDetalheCredito::retranslate()
{
    setWindowTitle(Cotacao::tr("Detalhes Créditos"));
    B_Detalhes->setText(Cotacao::tr("&Detalhes"));
    B_Detalhes->setToolTip(Cotacao::tr("Exibir detalhes do titulo"));
    tituloColunas(*DBGrid1, kColunas);
}

void TF_CotacaoCompraDetalheCredito::B_DetalhesClick()
{
    // Without a row there is no credit id to pass on.
    if (Q_Creditos.isEmpty())
        return;
    TF_IdentificacaoCreditoPagar creditos(this);
    creditos.MostraCredito(Q_Creditos.fieldByName(QStringLiteral("ID_CREDITO_PAGAR")).asFloat());
}
