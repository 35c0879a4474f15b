/*
 * Lets the buyer choose suppliers from two searchable lists and adds them to the quotation map.
 * The constructor opens both lists for the map's process and routes double click and Enter to the
 * OK button, so B_OKClick is the single way in. That method copies the selection, then takes the
 * suppliers one by one through verificaEntidade, the homologation check when it applies, and the
 * map's InsereFornecedor. The map's material query is shared with the map window: it is opened
 * here when needed and its current row is moved by the homologation check.
 */
#include "cotacao_compra_detalhe_participante.h"

#include "cotacao_compra_detalhe.h"
#include "espera_mapa.h"
#include "instrucoes.h"
#include "lista_fornecedores.h"
#include "mapa_cotacao.h"
#include "platform/db/field.h"
#include "platform/widgets/db_grid.h"
#include "recusa.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QGroupBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Prints a code held as a double in plain digits, without decimals or an exponent.
QString codigo(double valor) { return QString::number(valor, 'f', 0); }

// The group box owns both the list and the layout. Building the layout with the box as parent
// installs it there, so the box must not have a layout yet.
ListaFornecedores* lista(QGroupBox* grupo, const QString& nome, const QString& sql, ListaFornecedores::Filtro filtro)
{
    auto* l = new ListaFornecedores(nome, sql, filtro, grupo);
    auto* layout = new QVBoxLayout(grupo);
    layout->addWidget(l);
    return l;
}

}  // namespace

TF_CotacaoCompraDetalheParticipante::TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe& mapa, QWidget* parent)
    : TFilter(parent), mapa_(mapa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheParticipante"));
    resize(760, 560);
    grpSugeridos = new QGroupBox(Panel_Client);
    grpSugeridos->setObjectName(QStringLiteral("grpSugeridos"));
    grpTodos = new QGroupBox(Panel_Client);
    grpTodos->setObjectName(QStringLiteral("grpTodos"));
    Sugeridos = lista(grpSugeridos, QStringLiteral("Sugeridos"), QStringLiteral("participante_dialogo/sugeridos"),
                      ListaFornecedores::Filtro::Resultado);
    Todos = lista(grpTodos, QStringLiteral("Todos"), QStringLiteral("participante_dialogo/todos"), ListaFornecedores::Filtro::Cadastro);
    clientLayout()->addWidget(grpSugeridos, 1);
    clientLayout()->addWidget(grpTodos, 1);
    for (ListaFornecedores* l : {Sugeridos, Todos}) {
        // Goes through the button's click() instead of calling B_OKClick directly, so a disabled
        // OK button also blocks this route.
        connect(l->grdFornecedores->view(), &QTableView::doubleClicked, B_OK, &QToolButton::click);
        auto* ok = new QAction(l->grdFornecedores);
        ok->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
        // Both grids register the same keys. Limiting each action to its own grid and children
        // keeps the two from being ambiguous and leaves Enter alone elsewhere in the dialog.
        ok->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        l->grdFornecedores->addAction(ok);
        connect(ok, &QAction::triggered, B_OK, &QToolButton::click);
    }

    const ProcessoCotacao& processo = mapa_.mapa().processo();
    Sugeridos->abre(processo.idCotacaoCompra, processo.anoProcesso, processo.numeroProcesso);
    Todos->abre(processo.idCotacaoCompra, processo.anoProcesso, processo.numeroProcesso);
    retranslate();
}

void TF_CotacaoCompraDetalheParticipante::retranslate()
{
    setWindowTitle(Cotacao::tr("Adiciona Participante na Cotação de Compra"));
    grpSugeridos->setTitle(Cotacao::tr("Sugeridos"));
    grpTodos->setTitle(Cotacao::tr("Todos"));
    // The two search buttons carry different mnemonics, P here and E below, since both are
    // reachable in the same window.
    Sugeridos->retranslate(Cotacao::tr("&Pesquisar"));
    Todos->retranslate(Cotacao::tr("P&esquisar"));
}

// The caller treats a result below 1 as no homologation in force, which covers both -1 and 0.
int TF_CotacaoCompraDetalheParticipante::VerificaHologBRCFornecedor(double codigoFornecedor)
{
    if (codigoFornecedor <= 0)
        return -1;
    const auto consulta = InstrucaoCotacao(QStringLiteral("participante_dialogo/homologacao_vigente"));
    consulta->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    consulta->open();
    return static_cast<int>(consulta->field(0).asInteger());
}

void TF_CotacaoCompraDetalheParticipante::B_OKClick()
{
    QWidget* foco = focusWidget();
    ListaFornecedores& origem = foco && Sugeridos->grdFornecedores->isAncestorOf(foco) ? *Sugeridos : *Todos;
    // Codes and names are copied out before the first insertion, so the loop below no longer
    // depends on the list's query or selection. linhas[i] and codigos[i] must describe the same
    // row, which requires selectedRows and selecionados to use the same order.
    QList<Escolhido> escolhidos;
    const int razao = origem.Query.fieldByName(QStringLiteral("Razão Social")).index();
    const QList<int> linhas = origem.grdFornecedores->selectedRows();
    const QList<double> codigos = origem.selecionados();
    for (qsizetype i = 0; i < codigos.size(); ++i)
        escolhidos.push_back({codigos[i], origem.Query.valueAt(linhas[i], razao).toString()});
    if (escolhidos.isEmpty())
        RecusaCotacao(Cotacao::tr("Selecione pelo menos um Fornecedor"));

    EsperaMapa espera(&mapa_, Cotacao::tr("Adicionando fornecedor(es). Por favor aguarde..."));
    for (const Escolhido& fornecedor : escolhidos) {
        verificaEntidade(fornecedor.codigo);
        // The material query has to be open before its current material is read for
        // InsereFornecedor and before verificaHomologacao walks it. The test is repeated for each
        // supplier, so it is reopened if it was closed in between.
        if (!mapa_.Q_Material.isActive())
            mapa_.MontaConsultaMateriais();
        if (mapa_.mapa().utilizaNormativaBrc() && mapa_.FItensRastreados > 0)
            verificaHomologacao(fornecedor);
        mapa_.InsereFornecedor(mapa_.Q_Material.fieldByName(QStringLiteral("codigo_material")).asFloat(), fornecedor.codigo);
    }
    close();
}

void TF_CotacaoCompraDetalheParticipante::verificaEntidade(double codigoFornecedor)
{
    const QVariant entidade = BuscaValor(QStringLiteral("kolmo_mat.fornecedor"), QStringLiteral("id_entidade"),
                                         QStringLiteral("codigo_fornecedor"), QString(), codigoFornecedor);
    if (EntidadeAtiva(entidade.toDouble()) == 0)
        RecusaCotacao(Cotacao::tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// Every material of the map must be of a type the supplier's homologation covers; the map's
// material list stands on its last row afterwards.
void TF_CotacaoCompraDetalheParticipante::verificaHomologacao(const Escolhido& fornecedor)
{
    const int homologacao = VerificaHologBRCFornecedor(fornecedor.codigo);
    if (homologacao < 1)
        RecusaCotacao(Cotacao::tr("ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique."));
    db::Query& materiais = mapa_.Q_Material;
    const auto tipo = InstrucaoCotacao(QStringLiteral("participante_dialogo/homologacao_tipo"));
    for (materiais.first(); !materiais.eof(); materiais.next()) {
        const db::Field& idTipo = materiais.fieldByName(QStringLiteral("ID_TIPO_MATERIAL_BRC"));
        // One prepared statement serves the whole walk; it is closed before new parameters are
        // bound and reopened for each material.
        tipo->close();
        tipo->paramByName(QStringLiteral("id_homolog_fornecedor")).setAsFloat(homologacao);
        tipo->paramByName(QStringLiteral("id_tipo_material_brc")).setValue(idTipo.value());
        tipo->open();
        // An answer without rows counts as not covered, the same as a value of zero or less. The
        // message fills its four places in one arg call, so a percent sign within a supplier's
        // name is not taken for a placeholder.
        if (tipo->isEmpty() || tipo->field(0).asFloat() <= 0)
            RecusaCotacao(Cotacao::tr("ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.")
                              .arg(idTipo.asString(), materiais.fieldByName(QStringLiteral("DESC_TIPO_MATERIAL_BRC")).asString(),
                                   codigo(fornecedor.codigo), fornecedor.razaoSocial));
    }
    materiais.last();
}
