/*
 * Shows pending purchase requests by company and by family and group, and adds the selected ones
 * to the quotation map. The lists form a chain: the company in the combo box feeds Q_FamiliaGrupo,
 * and its current row feeds Q_Solicitacoes through abreSolicitacoes. The filter rewrites the
 * request query and then derives the family query from it, so both lists follow the same
 * criterion. On OK each request is checked against the map, included in its own transaction, and
 * followed by the contract suppliers of its material. The map is refreshed after each one because
 * the next check reads its state.
 */
#include "cotacao_compra_detalhe_solicitacao.h"

#include "coluna_fornecedor.h"
#include "colunas_grade.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_detalhe_participante.h"
#include "detalhe_solicitacao_compra2_novo.h"
#include "espera_mapa.h"
#include "framework/filtra_consulta.h"
#include "framework/sql_ordering.h"
#include "historico_consumo_compras.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "platform/db/transaction.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"
#include "recusa.h"
#include "translation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Builds a read-only grid that fills its group box and sorts when a column title is clicked. The
// handler keeps a reference to the query, so it has to be one of the dialog's members and not a
// local object.
ui::DbGrid* grade(QGroupBox* grupo, const QString& nome, db::Query& query)
{
    auto* g = new ui::DbGrid(grupo);
    g->setObjectName(nome);
    g->setReadOnly(true);
    g->setQuery(&query);
    auto* layout = new QVBoxLayout(grupo);
    layout->addWidget(g);
    QObject::connect(g, &ui::DbGrid::titleClicked, g, [g, &query](int coluna) {
        platform::guard(g, [&] { reordenaConsulta(query, orderByCampo(g->column(coluna).fieldName), WhereMarker::WhenNoWhere); });
    });
    return g;
}

// Titles are only marked for translation here. montaColunas builds the grid's columns from the
// table and tituloColunas sets the titles from it again on retranslate, so both calls must be
// given the same table.
constexpr ColunaGrade kFamiliaGrupo[] = {{"CODIGO_FAMILIA", QT_TRANSLATE_NOOP("Cotacao", "Família"), 60},
                                    {"NOME_FAMILIA", QT_TRANSLATE_NOOP("Cotacao", "Nome"), 220},
                                    {"CODIGO_GRUPO", QT_TRANSLATE_NOOP("Cotacao", "Grupo"), 60},
                                    {"NOME_GRUPO", QT_TRANSLATE_NOOP("Cotacao", "Nome"), 220}};
// Values used by the code but absent from this table, such as ANO_SOLICITACAO, NUMERO_SOLICITACAO
// and ID_TIPO_MATERIAL_BRC, are read straight from the query. It must go on returning them
// although no column shows them.
constexpr ColunaGrade kSolicitacoes[] = {{"CODIGO_EMPRESA", QT_TRANSLATE_NOOP("Cotacao", "Empresa"), 55},
                                    {"SOLICITACAO", QT_TRANSLATE_NOOP("Cotacao", "Solicitação"), 80},
                                    {"DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 80},
                                    {"CODIGO_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material"), 60},
                                    {"NOME_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Nome Material"), 220},
                                    {"CODIGO_UNIDADE_MEDIDA", QT_TRANSLATE_NOOP("Cotacao", "Und"), 40},
                                    {"QUANTIDADE", QT_TRANSLATE_NOOP("Cotacao", "Quantidade"), 80},
                                    {"APLICAO_DIRETA", QT_TRANSLATE_NOOP("Cotacao", "Aplicação Direta"), 60},
                                    {"PRIORIDADE", QT_TRANSLATE_NOOP("Cotacao", "Prioridade"), 60},
                                    {"MARCA", QT_TRANSLATE_NOOP("Cotacao", "Marca"), 80},
                                    {"CODIGO_FUNCIONARIO", QT_TRANSLATE_NOOP("Cotacao", "Funcionário"), 60},
                                    {"NOME_FUNCIONARIO", QT_TRANSLATE_NOOP("Cotacao", "Nome Funcionário"), 160},
                                    {"USO_INTERNO", QT_TRANSLATE_NOOP("Cotacao", "Uso Interno"), 160}};

}  // namespace

TF_CotacaoCompraDetalheSolicitacao::TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe& mapa, QWidget* parent)
    : TFilter(parent), mapa_(mapa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheSolicitacao"));
    resize(980, 600);
    // The queries are members and also get the dialog as parent. This does not delete them twice:
    // members are destroyed before the QObject base deletes its children, and a destroyed object
    // removes itself from its parent.
    for (db::Query* q : {&Q_Empresas, &Q_FamiliaGrupo, &Q_Solicitacoes})
        q->setParent(this);
    Q_Empresas.setSql(SqlCotacao(QStringLiteral("solicitacao/empresas")));
    Q_FamiliaGrupo.setSql(SqlCotacao(QStringLiteral("solicitacao/familias")));
    Q_Solicitacoes.setSql(SqlCotacao(QStringLiteral("solicitacao/pendentes")));
    // Kept before any filter or title click can change the statement; b_FiltroClick hands it to
    // FiltraConsulta as the starting text.
    sqlInicial_ = Q_Solicitacoes.sqlText();

    b_DetalheSolicitacao = Panel_ToolBar->addSpeedButton(QStringLiteral("b_DetalheSolicitacao"), QString(), QString(),
                                                         QStyle::SP_FileDialogDetailedView);
    connect(b_DetalheSolicitacao, &QToolButton::clicked, this,
            platform::guarded(this, &TF_CotacaoCompraDetalheSolicitacao::b_DetalheSolicitacaoClick));
    b_UltimasCompras = Panel_ToolBar->addSpeedButton(QStringLiteral("b_UltimasCompras"), QString(), QString(),
                                                     QStyle::SP_FileDialogInfoView);
    connect(b_UltimasCompras, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalheSolicitacao::b_UltimasComprasClick));
    b_Filtro = Panel_ToolBar->addSpeedButton(QStringLiteral("b_Filtro"), QString(), QString(), QStyle::SP_FileDialogContentsView);
    connect(b_Filtro, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraDetalheSolicitacao::b_FiltroClick));

    lblEmpresa = new QLabel(Panel_Client);
    cmbEmpresa = new QComboBox(Panel_Client);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    lblEmpresa->setBuddy(cmbEmpresa);
    auto* empresa = new QHBoxLayout;
    empresa->addWidget(lblEmpresa);
    empresa->addWidget(cmbEmpresa, 1);
    grpFamiliaGrupo = new QGroupBox(Panel_Client);
    grpFamiliaGrupo->setObjectName(QStringLiteral("grpFamiliaGrupo"));
    grpSolicitacoes = new QGroupBox(Panel_Client);
    grpSolicitacoes->setObjectName(QStringLiteral("grpSolicitacoes"));
    grdFamiliaGrupo = grade(grpFamiliaGrupo, QStringLiteral("grdFamiliaGrupo"), Q_FamiliaGrupo);
    grdSolicitacoes = grade(grpSolicitacoes, QStringLiteral("grdSolicitacoes"), Q_Solicitacoes);
    // Several requests can be added in one go; the family grid keeps its default selection because
    // only its current row matters.
    grdSolicitacoes->setMultiSelect(true);
    montaColunas(*grdFamiliaGrupo, kFamiliaGrupo);
    montaColunas(*grdSolicitacoes, kSolicitacoes);
    // Urgent requests in red.
    grdSolicitacoes->setCellStyleHook([](const ui::GridCell& cell, ui::CellStyle& style) {
        if (cell.number(QStringLiteral("PRIORIDADE")) == 1)
            style.text = Qt::red;
    });
    // Only the rows the buyer picks count as chosen, never the current row of a fresh reading.
    connect(&Q_Solicitacoes, &db::Query::reset, grdSolicitacoes, [this] { grdSolicitacoes->view()->clearSelection(); });
    clientLayout()->addLayout(empresa);
    clientLayout()->addWidget(grpFamiliaGrupo, 1);
    clientLayout()->addWidget(grpSolicitacoes, 2);

    // The company code travels as the item's data, so the rest of the dialog reads currentData and
    // never the displayed name.
    Q_Empresas.open();
    for (Q_Empresas.first(); !Q_Empresas.eof(); Q_Empresas.next())
        cmbEmpresa->addItem(Q_Empresas.fieldByName(QStringLiteral("razao_social")).asString(),
                            Q_Empresas.fieldByName(QStringLiteral("codigo_empresa")).asFloat());
    // findData gives -1 when the process's company is not in the list; max turns that into 0, the
    // first company.
    cmbEmpresa->setCurrentIndex(std::max(0, cmbEmpresa->findData(mapa_.mapa().processo().codigoEmpresa)));
    // Loads both lists once by a direct call. The two signals are connected only afterwards, so
    // filling the combo box and this first load do not trigger further readings.
    cmbEmpresaChange();
    connect(cmbEmpresa, &QComboBox::currentIndexChanged, this, platform::guarded(this, &TF_CotacaoCompraDetalheSolicitacao::cmbEmpresaChange));
    connect(&Q_FamiliaGrupo, &db::Query::currentRowChanged, this,
            [this] { platform::guard(this, [this] { abreSolicitacoes(); }); });
    retranslate();
}

void TF_CotacaoCompraDetalheSolicitacao::retranslate()
{
    setWindowTitle(Cotacao::tr("Adiciona Solicitação na Cotação de Compra"));
    // OK is labelled as adding and Cancel as leaving because B_OKClick does not close the dialog:
    // the buyer can add several batches before going out.
    B_OK->setText(Cotacao::tr("&Adicionar"));
    B_Cancela->setText(Cotacao::tr("&Sair"));
    b_DetalheSolicitacao->setText(Cotacao::tr("&Detalhe Solicitação"));
    b_UltimasCompras->setText(Cotacao::tr("Últimas &Compras"));
    b_Filtro->setText(Cotacao::tr("&Filtro"));
    b_Filtro->setToolTip(Cotacao::tr("Filtra os dados"));
    lblEmpresa->setText(Cotacao::tr("E&mpresa"));
    grpFamiliaGrupo->setTitle(Cotacao::tr(" Família / Grupo "));
    grpSolicitacoes->setTitle(Cotacao::tr(" Solicitações de Compra Pendentes "));
    tituloColunas(*grdFamiliaGrupo, kFamiliaGrupo);
    tituloColunas(*grdSolicitacoes, kSolicitacoes);
}

// Families come first, since the request query takes its family and group from their current row.
// The final call is explicit, so the requests are reloaded even if reopening the families reports
// no row change.
void TF_CotacaoCompraDetalheSolicitacao::cmbEmpresaChange()
{
    Q_FamiliaGrupo.close();
    Q_FamiliaGrupo.paramByName(QStringLiteral("empresa")).setAsFloat(cmbEmpresa->currentData().toDouble());
    Q_FamiliaGrupo.open();
    abreSolicitacoes();
}

// Acts on the current row of the request list, which need not be one of the selected rows; with an
// empty list there is nothing to show.
void TF_CotacaoCompraDetalheSolicitacao::b_DetalheSolicitacaoClick()
{
    if (Q_Solicitacoes.isEmpty())
        return;
    MostraSolicitacaoSomenteLeitura(Q_Solicitacoes.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                    Q_Solicitacoes.fieldByName(QStringLiteral("ANO_SOLICITACAO")).asFloat(),
                                    Q_Solicitacoes.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).asFloat());
}

// Also uses the current row. The request's date, year and number are passed along with its
// material and company.
void TF_CotacaoCompraDetalheSolicitacao::b_UltimasComprasClick()
{
    if (Q_Solicitacoes.isEmpty())
        return;
    TF_Historico_Consumo_Compras::UltimasCompras(Q_Solicitacoes.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat(),
                                                 Q_Solicitacoes.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                                 Q_Solicitacoes.fieldByName(QStringLiteral("DATA")).asDate(),
                                                 static_cast<int>(Q_Solicitacoes.fieldByName(QStringLiteral("ANO_SOLICITACAO")).asInteger()),
                                                 Q_Solicitacoes.fieldByName(QStringLiteral("NUMERO_SOLICITACAO")).asFloat());
}

// When FiltraConsulta returns false, both lists stay as they are. Otherwise criterio_ decides
// which family statement is used: the plain one when it is empty, or one built around the filtered
// request query, so that the family list follows the filter too. The requests are reopened last
// because they depend on the family row.
void TF_CotacaoCompraDetalheSolicitacao::b_FiltroClick()
{
    if (!FiltraConsulta(this, Q_Solicitacoes, {sqlInicial_, criterio_, ordenacao_}, QString(), false))
        return;
    platform::WaitCursor espera;
    Q_FamiliaGrupo.close();
    if (criterio_.isEmpty()) {
        Q_FamiliaGrupo.setSql(SqlCotacao(QStringLiteral("solicitacao/familias")));
    } else {
        QStringList familias = SqlCotacao(QStringLiteral("solicitacao/familias_filtradas"));
        // The whole line holding the marker is replaced by the request query's current text, so
        // anything else on that line would be lost. The list entry then holds a text of several
        // lines, which does not matter once the statement is put together.
        for (QString& linha : familias)
            if (linha.contains(QLatin1String("/* SOLICITACOES */")))
                linha = Q_Solicitacoes.sqlText();
        Q_FamiliaGrupo.setSql(familias);
        // The embedded request query brings its own family and group parameters into this
        // statement, and they need values as well. There is no family row to take them from, as
        // this query is the one that finds the families, so both get 0.
        for (const char* campo : {"codigo_familia", "codigo_grupo"})
            Q_FamiliaGrupo.paramByName(QLatin1String(campo)).setAsFloat(0);
    }
    // Bound again because setSql has just replaced the statement. The embedded request query uses
    // a parameter of the same name, so one binding covers the company in both parts.
    Q_FamiliaGrupo.paramByName(QStringLiteral("empresa")).setAsFloat(cmbEmpresa->currentData().toDouble());
    Q_FamiliaGrupo.open();
    abreSolicitacoes();
}

// Reads the requests again for the chosen company and the current family row: on family 12, group
// 3 the parameters are 12 and 3. Without any family both become -1, so values of an earlier row
// are not reused. The query is closed first because its parameters change.
void TF_CotacaoCompraDetalheSolicitacao::abreSolicitacoes()
{
    Q_Solicitacoes.close();
    Q_Solicitacoes.paramByName(QStringLiteral("empresa")).setAsFloat(cmbEmpresa->currentData().toDouble());
    for (const char* campo : {"codigo_familia", "codigo_grupo"})
        Q_Solicitacoes.paramByName(QLatin1String(campo))
            .setAsFloat(Q_FamiliaGrupo.isEmpty() ? -1 : Q_FamiliaGrupo.fieldByName(QLatin1String(campo)).asFloat());
    Q_Solicitacoes.open();
}

// Reads a field of a given row without moving the query's current row, so B_OKClick can walk the
// selection while the grid stays where it is.
QVariant TF_CotacaoCompraDetalheSolicitacao::valor(int linha, const char* campo) const
{
    return Q_Solicitacoes.valueAt(linha, Q_Solicitacoes.fieldByName(QLatin1String(campo)).index());
}

// Requests are handled one at a time and each is committed on its own. If three are selected and
// the third is refused, the first two stay in the map and the walk ends there.
void TF_CotacaoCompraDetalheSolicitacao::B_OKClick()
{
    const QList<int> linhas = grdSolicitacoes->selectedRows();
    if (linhas.isEmpty())
        RecusaCotacao(Cotacao::tr("Selecione pelo menos uma Solicitação"));
    EsperaMapa espera(&mapa_, Cotacao::tr("Adicionando material(is). Por favor aguarde..."));
    // However the walk ends, the list shows the requests still pending.
    struct Relista {
        // Declared after espera and therefore destroyed before it, so the list is reloaded while
        // the wait notice is still up.
        TF_CotacaoCompraDetalheSolicitacao& d;
        ~Relista() { d.abreSolicitacoes(); }
    } relista{*this};
    // The row numbers belong to the present reading of Q_Solicitacoes. That is why the list is
    // reloaded only after the loop: a reload in between would shift the rows and the numbers would
    // point at other requests.
    for (const int linha : linhas) {
        // Has to come before the inclusion, since a refusal must leave the map without this
        // request.
        verificaRastreabilidade(linha);
        const auto inclui = InstrucaoCotacao(QStringLiteral("solicitacao/inclui"));
        inclui->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(mapa_.mapa().processo().idCotacaoCompra);
        inclui->paramByName(QStringLiteral("ano_solicitacao")).setValue(valor(linha, "ANO_SOLICITACAO"));
        inclui->paramByName(QStringLiteral("numero_solicitacao")).setValue(valor(linha, "NUMERO_SOLICITACAO"));
        {
            db::Transaction transacao(inclui->connection());
            // Opened instead of executed because the statement returns a row with the material's
            // code, which is read after the commit. The inner block ends the transaction before
            // the contract suppliers are added.
            inclui->open();
            transacao.commit();
        }
        const double material = inclui->fieldByName(QStringLiteral("codigo_material")).asFloat();
        incluiFornecedoresContrato(material);
        // The material query is rebuilt with the new material and participants (and its traced
        // state) before the next request is checked.
        mapa_.AtualizaParticipantes();
    }
}

// Keeps traced and untraced materials apart in one map, and applies only when the map uses the BRC
// rule. A traced request must also fit every supplier already in the map. The method changes
// nothing in the map; it either returns or refuses.
void TF_CotacaoCompraDetalheSolicitacao::verificaRastreabilidade(int linha)
{
    if (!mapa_.mapa().utilizaNormativaBrc())
        return;
    const QVariant tipo = valor(linha, "ID_TIPO_MATERIAL_BRC");
    const bool rastreado = tipo.toDouble() > 0;
    // With FItensRastreados at 2 an untraced request is refused, and with 0 a traced one is. A
    // negative value matches neither test and lets both kinds through.
    if (mapa_.FItensRastreados > 0 && !rastreado)
        RecusaCotacao(Cotacao::tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique."));
    if (mapa_.FItensRastreados == 0 && rastreado)
        RecusaCotacao(Cotacao::tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique."));
    if (!rastreado)
        return;
    // Supplier positions run from 1 to n. The first loop looks for a supplier whose homologation
    // is 0 before any type is queried, so that refusal takes precedence over the one about the
    // material's type.
    const int n = mapa_.TotalFornecedores();
    for (int k = 1; k <= n; ++k)
        if (mapa_.coluna(k)->homologacao == 0)
            RecusaCotacao(Cotacao::tr("ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique."));
    const auto homologado = InstrucaoCotacao(QStringLiteral("participante_dialogo/homologacao_tipo"));
    for (int k = 1; k <= n; ++k) {
        const ColunaFornecedor& c = *mapa_.coluna(k);
        // Zero was refused in the loop above, so only negative values are skipped here.
        if (c.homologacao < 1)
            continue;
        homologado->close();
        homologado->paramByName(QStringLiteral("id_homolog_fornecedor")).setAsFloat(c.homologacao);
        homologado->paramByName(QStringLiteral("id_tipo_material_brc")).setValue(tipo);
        homologado->open();
        if (!homologado->isEmpty() && homologado->field(0).asFloat() <= 0)
            RecusaCotacao(Cotacao::tr("ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.")
                              .arg(tipo.toString(), valor(linha, "DESC_TIPO_MATERIAL_BRC").toString(),
                                   c.Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asString(),
                                   c.Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString()));
    }
}

// Adds the suppliers holding a contract for the material just included, all of them or none. It
// only informs the buyer and never refuses, so the request stays in the map and the walk goes on
// to the next one.
void TF_CotacaoCompraDetalheSolicitacao::incluiFornecedoresContrato(double codigoMaterial)
{
    const auto contratos = InstrucaoCotacao(QStringLiteral("solicitacao/fornecedores_contrato"));
    contratos->paramByName(QStringLiteral("id_cotacao_compra")).setAsFloat(mapa_.mapa().processo().idCotacaoCompra);
    contratos->paramByName(QStringLiteral("codigo_material")).setAsFloat(codigoMaterial);
    contratos->open();
    if (contratos->isEmpty())
        return;
    // The number of free places comes with the rows and is read from the first one. With 3
    // suppliers and 2 places nobody is added and the buyer is told to do it by hand; 2 suppliers
    // for 2 places are both added.
    if (contratos->recordCount() > contratos->fieldByName(QStringLiteral("qtd_disponivel")).asInteger()) {
        platform::dialogs().message(Cotacao::tr("Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!"),
                                    platform::MessageIcon::Warning, {platform::Button::Ok});
        return;
    }
    platform::dialogs().message(Cotacao::tr("Existe fornecedor com contrato para esse material. Será incluso automaticamente."),
                                platform::MessageIcon::Information, {platform::Button::Ok});
    for (contratos->first(); !contratos->eof(); contratos->next())
        mapa_.InsereFornecedor(codigoMaterial, contratos->fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
}
