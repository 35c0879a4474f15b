/*
 * Shows what is known about the map's current material on three tabs: past purchases, stock, and
 * participants with an adjusted quantity. The constructor copies the material's header data from
 * the map, binds the parameters, opens the three queries and sets the titles last. The grids only
 * display; the one change possible goes through the justification dialog, which works on the same
 * map. After that dialog the adjusted quantities are read again.
 */
#include "cotacao_compra_ultimas_compras.h"

#include "colunas_grade.h"
#include "cotacao_compra_detalhe_justificativa.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "memo_justificativa.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The fifth value is a display format: with ",0.00", 1234.5 gets a thousands separator and two
// decimals. Columns without it name no format here.
constexpr ColunaGrade kCompras[] = {{"DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 130},
                                    {"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Cotacao", "Empresa"), 60},
                                    {"NOTA_ENTRADA", QT_TRANSLATE_NOOP("Cotacao", "Nota Entrada"), 90},
                                    {"QUANTIDADE_CONVERSAO", QT_TRANSLATE_NOOP("Cotacao", "Quantidade"), 90, ",0.00"},
                                    {"CODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und"), 50},
                                    {"VALOR_ULTIMA_COMPRA", QT_TRANSLATE_NOOP("Cotacao", "Valor"), 90, ",0.00"},
                                    {"FORNECEDOR_ULTIMA_COMPRA", QT_TRANSLATE_NOOP("Cotacao", "Fornecedor"), 280}};
constexpr ColunaGrade kEstoque[] = {{"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Cotacao", "Código Empresa"), 100},
                                    {"CODIGO_ALMOXARIFADO", QT_TRANSLATE_NOOP("Cotacao", "Código"), 60},
                                    {"NOME", QT_TRANSLATE_NOOP("Cotacao", "Almoxarifado"), 260},
                                    {"QUANTIDADE_ATUAL", QT_TRANSLATE_NOOP("Cotacao", "Quantidade"), 100, ",0.00"},
                                    {"DESCRICAO", QT_TRANSLATE_NOOP("Cotacao", "Und"), 50}};
constexpr ColunaGrade kAjustadas[] = {{"CODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Código"), 60},
                                      {"RAZAO_SOCIAL", QT_TRANSLATE_NOOP("Cotacao", "Participante"), 240},
                                      {"QUANTIDADE_AJUSTADA", QT_TRANSLATE_NOOP("Cotacao", "Qtde Ajustada"), 100, ",0.00"},
                                      {"CODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und"), 50},
                                      {"JUSTIFICATIVA_QUANTIDADE", QT_TRANSLATE_NOOP("Cotacao", "Justiticativa"), 320}};

// The grid keeps working on the query passed in, so the callers give it members of the form, not
// locals. Being read-only, it leaves btnAlterarRemessa as the way to change a justification.
ui::DbGrid* grade(QWidget* pai, const QString& nome, db::Query& query, std::span<const ColunaGrade> colunas)
{
    auto* g = new ui::DbGrid(pai);
    g->setObjectName(nome);
    g->setReadOnly(true);
    g->setQuery(&query);
    montaColunas(*g, colunas);
    return g;
}

}  // namespace

TF_CotacaoCompraUltimasCompras::TF_CotacaoCompraUltimasCompras(MapaCotacao& mapa, QWidget* parent)
    : TF_Single_Form(parent), mapa_(mapa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraUltimasCompras"));
    resize(900, 560);
    setWindowState(Qt::WindowMaximized);
    for (db::Query* q : {&Q_UltimasCompras, &Q_Estoque, &Q_Ajustadas})
        q->setParent(this);
    Q_UltimasCompras.setSql(SqlCotacao(QStringLiteral("consultas/ultimas_compras")));
    Q_Estoque.setSql(SqlCotacao(QStringLiteral("consultas/estoque")));
    Q_Ajustadas.setSql(SqlCotacao(QStringLiteral("consultas/quantidades_ajustadas")));

    auto* cabecalho = new QGridLayout;
    lblMaterial = new QLabel(Panel_Client);
    lblDescricao = new QLabel(Panel_Client);
    lblQtdeSolicitada = new QLabel(Panel_Client);
    // The header values are read once, from the map's row at this moment; retranslate renews the
    // captions beside them but not the values.
    const QString material = mapa_.campo("codigo_material").asString();
    auto* valorMaterial = new QLabel(material, Panel_Client);
    auto* valorDescricao = new QLabel(mapa_.campo("nome_material").asString(), Panel_Client);
    // displayText keeps the quantity as the field formats it, and the unit follows after a space:
    // a quantity shown as 12 with unit KG reads "12 KG".
    auto* valorQtde = new QLabel(mapa_.campo("quantidade_solicitacao").displayText() + QLatin1Char(' ')
                                     + mapa_.campo("codigo_unidade_medida").asString(),
                                 Panel_Client);
    valorQtde->setObjectName(QStringLiteral("lblQtdeSolicitadaValor"));
    for (QLabel* valor : {valorMaterial, valorDescricao, valorQtde})
        valor->setStyleSheet(QStringLiteral("font-weight: bold;"));
    cabecalho->addWidget(lblMaterial, 0, 0);
    cabecalho->addWidget(valorMaterial, 0, 1);
    cabecalho->addWidget(lblDescricao, 0, 2);
    cabecalho->addWidget(valorDescricao, 0, 3);
    cabecalho->addWidget(lblQtdeSolicitada, 0, 4);
    cabecalho->addWidget(valorQtde, 0, 5);
    cabecalho->setColumnStretch(3, 1);
    clientLayout()->addLayout(cabecalho);

    PageControl1 = new QTabWidget(Panel_Client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    grdUltimasCompras = grade(PageControl1, QStringLiteral("grdUltimasCompras"), Q_UltimasCompras, kCompras);
    grdEstoque = grade(PageControl1, QStringLiteral("grdEstoque"), Q_Estoque, kEstoque);
    // This tab needs a page of its own because it holds a button under the grid; on the other two
    // the grid itself is the page.
    auto* ajustadas = new QWidget(PageControl1);
    grdAjustadas = grade(ajustadas, QStringLiteral("grdAjustadas"), Q_Ajustadas, kAjustadas);
    btnAlterarRemessa = new QPushButton(ajustadas);
    btnAlterarRemessa->setObjectName(QStringLiteral("btnAlterarRemessa"));
    connect(btnAlterarRemessa, &QPushButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraUltimasCompras::btnAlterarRemessaClick));
    auto* pilha = new QVBoxLayout(ajustadas);
    pilha->addWidget(grdAjustadas, 1);
    pilha->addWidget(btnAlterarRemessa, 0, Qt::AlignLeft);
    // The tabs start without text, and retranslate names them by position. Their order here must
    // therefore match the indexes 0, 1 and 2 used there.
    PageControl1->addTab(grdUltimasCompras, QString());
    PageControl1->addTab(grdEstoque, QString());
    PageControl1->addTab(ajustadas, QString());
    PageControl1->setCurrentIndex(0);
    clientLayout()->addWidget(PageControl1, 1);

    // The material is passed on as the field's own value, the same one for the three queries; the
    // process is needed only for the adjusted quantities. All parameters must be set before the
    // queries are opened below.
    for (db::Query* q : {&Q_UltimasCompras, &Q_Estoque, &Q_Ajustadas})
        q->paramByName(QStringLiteral("codigo_material")).setValue(mapa_.campo("codigo_material").value());
    Q_Ajustadas.paramByName(QStringLiteral("ano_processo")).setAsFloat(mapa_.processo().anoProcesso);
    Q_Ajustadas.paramByName(QStringLiteral("numero_processo")).setAsFloat(mapa_.processo().numeroProcesso);
    for (db::Query* q : {&Q_UltimasCompras, &Q_Estoque, &Q_Ajustadas})
        q->open();
    // Runs at the end, when the tabs, the button and the grid columns it names exist.
    TF_CotacaoCompraUltimasCompras::retranslate();
}

void TF_CotacaoCompraUltimasCompras::retranslate()
{
    setWindowTitle(Cotacao::tr("Detalhes"));
    lblMaterial->setText(Cotacao::tr("Material"));
    lblDescricao->setText(Cotacao::tr("Descrição"));
    lblQtdeSolicitada->setText(Cotacao::tr("Qtde Solicitada"));
    PageControl1->setTabText(0, Cotacao::tr("Últimas Compras"));
    PageControl1->setTabText(1, Cotacao::tr("Estoque"));
    PageControl1->setTabText(2, Cotacao::tr("Quantidades Ajustadas"));
    btnAlterarRemessa->setText(Cotacao::tr("Alterar Remessa"));
    tituloColunas(*grdUltimasCompras, kCompras);
    tituloColunas(*grdEstoque, kEstoque);
    tituloColunas(*grdAjustadas, kAjustadas);
}

// Edits the justification of the row selected in the adjusted quantities, then reloads that list.
// The reload does not depend on how the dialog was left, and nothing here puts the selection back
// on the same row.
void TF_CotacaoCompraUltimasCompras::btnAlterarRemessaClick()
{
    // Without a current row there is neither a participant nor a justification to edit.
    if (Q_Ajustadas.isEmpty() || Q_Ajustadas.eof())
        return;
    // ORDEM tells the dialog which participant of the map is meant; the position of the row in
    // this grid is not used.
    const int k = static_cast<int>(Q_Ajustadas.fieldByName(QStringLiteral("ORDEM")).asInteger());
    TF_CotacaoCompraDetalheJustificativa justificativa(mapa_, k, TF_CotacaoCompraDetalheJustificativa::Modo::EditaQuantidade, this);
    // Filled before the dialog runs, so the user starts from the stored text instead of an empty
    // box.
    justificativa.mmJustificativa->setPlainText(Q_Ajustadas.fieldByName(QStringLiteral("JUSTIFICATIVA_QUANTIDADE")).asString());
    platform::dialogs().exec(justificativa);
    // The grid still holds the rows read before the dialog, so a changed justification shows only
    // after the query has run again.
    Q_Ajustadas.close();
    Q_Ajustadas.open();
}
