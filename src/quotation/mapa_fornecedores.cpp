// The supplier columns of the map: creation, layout, opening and state.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "instrucoes.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// Does nothing when column k exists, so callers may run it over the whole range 1..N. Columns have
// to be created in ascending order without gaps: the widget goes in at index k - 1, and the
// counter of created columns grows by one instead of being set to k.
void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int k)
{
    if (coluna(k))
        return;
    // A new column leaves the material query closed, so the rows have to be opened again once the
    // columns exist.
    Q_Material.close();
    auto* c = new ColunaFornecedor(*this, k, areaFornecedores_);
    areaLayout_->insertWidget(k - 1, c);
    colunas_.push_back(c);
    c->liga();
    // The buttons capture the position k, not the supplier. When a removal renumbers the
    // participants, the same button serves whoever then stands at k.
    connect(c->btnVencedor, &QToolButton::clicked, this, [this, k] { platform::guard(this, [this, k] { AlteraVencedor(k); }); });
    connect(c->btnAlteraVencedor, &QToolButton::clicked, this, [this, k] { platform::guard(this, [this, k] { AdicionaVencedor(k); }); });
    connect(c->btnExcluiFornecedor, &QToolButton::clicked, this, [this, k] { platform::guard(this, [this, k] { ExcluiParticipante(k); }); });
    connect(c->btnEnviarProposta, &QToolButton::clicked, this, [this, k] { platform::guard(this, [this, k] { EnviarProposta(k); }); });
    ligaConsultas(*c, k);
    c->ComboProposta->addItems(ItensTipoEnvio().split(QLatin1Char('\n')));
    c->cxGridFor->setCellHintHook([this, k](const ui::GridCell& cell) { return dicaCelula(k, cell.row(), cell.definition().fieldName); });
    // Key presses in this grid reach eventFilter through this, which re-derives the editable
    // fields.
    c->cxGridFor->view()->installEventFilter(this);
    ++FUltimoIndiceFornecedorCriado;
    // Pending events run here, after the counter includes the new column, so a handler that loops
    // up to the counter reaches it.
    QCoreApplication::processEvents();
}

// Shows columns 1..N that have a participant and hides the others.
void TF_CotacaoCompraDetalhe::OrganizaPaineisFornecedores()
{
    // Surplus columns are hidden, not destroyed: with five created and N = 3, columns 4 and 5
    // disappear and can be shown again later.
    const int n = TotalFornecedores();
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i)
        coluna(i)->setVisible(i <= n && coluna(i)->temParticipante());
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor()
{
    // The columns stay as they are while they are read (hiding them all first would lay every
    // column's editors out twice on each opening); the layout is set again even on failure.
    struct Reorganiza {
        TF_CotacaoCompraDetalhe* mapa;
        ~Reorganiza() { mapa->OrganizaPaineisFornecedores(); }
    } reorganiza{this};
    const int n = TotalFornecedores();
    const double ano = MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat();
    const double numero = MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat();
    // Both statements are read before any column is created or refilled, so a failed read leaves
    // the columns with their previous contents.
    const ColunasLidas lidas = leColunas(ano, numero, n);
    for (int k = 1; k <= n; ++k)
        CriaComponentesFornecedor(k);
    // A column beyond N (its participant was removed) is left without one.
    for (int k = 1; k <= FUltimoIndiceFornecedorCriado; ++k)
        coluna(k)->abre(ano, numero, lidas);
}

// Every column's participant and payment conditions in two statements, whatever N is.
ColunasLidas TF_CotacaoCompraDetalhe::leColunas(double ano, double numero, int n)
{
    const auto participantes = InstrucaoCotacao(QStringLiteral("participante"));
    participantes->paramByName(QStringLiteral("ano_processo")).setAsFloat(ano);
    participantes->paramByName(QStringLiteral("numero_processo")).setAsFloat(numero);
    // The range covers positions 1 to n, so three participants send 1 and 3 in a single statement.
    participantes->paramByName(QStringLiteral("primeira")).setAsFloat(1);
    participantes->paramByName(QStringLiteral("ultima")).setAsFloat(n);
    const auto prazos = InstrucaoCotacao(QStringLiteral("prazos_pagamento_participantes"));
    prazos->paramByName(QStringLiteral("ano_processo")).setAsFloat(ano);
    prazos->paramByName(QStringLiteral("numero_processo")).setAsFloat(numero);
    return {participantes->readWithParams(), prazos->readWithParams()};
}

// The grids follow the material query by themselves; this repaints them with its rows.
void TF_CotacaoCompraDetalhe::AtualizaGradesFornecedores()
{
    for (ColunaFornecedor* c : colunas_)
        c->cxGridFor->view()->viewport()->update();
}

void TF_CotacaoCompraDetalhe::leEstado()
{
    // Quoting is the starting assumption; a map without a process row or with a null id returns
    // with it.
    estado_ = Estado::Cotando;
    if (!MainTable || MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).isNull())
        return;
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
    Q_OrdemCompra.paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
    Q_OrdemCompra.open();
    // A purchase order outranks winners: a process with both is closed, and the winners are looked
    // up only when no order exists.
    if (!Q_OrdemCompra.isEmpty())
        estado_ = Estado::Encerrada;
    else if (existemVencedores())
        estado_ = Estado::VencedoresApurados;
}

// Only translates estado_ into captions and buttons, so leEstado has to run first for the screen
// to match the database.
void TF_CotacaoCompraDetalhe::aplicaEstado()
{
    const bool cotando = estado_ == Estado::Cotando;
    const bool encerrada = estado_ == Estado::Encerrada;
    B_ObterVencedor->setText(cotando ? Cotacao::tr("&Obter Vencedor") : Cotacao::tr("Limpar Venced&or"));
    B_FecharCompra->setText(encerrada ? Cotacao::tr("&Reabrir Compra") : Cotacao::tr("&Fechar Compra"));
    B_FecharCompra->setEnabled(!cotando);
    B_EnviarConvites->setEnabled(cotando);
    btnIncluirParticipante->setEnabled(cotando);
    DBCheckBoxRedespacho->setEnabled(!encerrada);
    DBEditOrdemCompra->setVisible(encerrada);
    lblOrdemCompra_->setVisible(encerrada);
    // HabilitaDesabilitaBotaoVencedor sets these same three buttons but is skipped for a closed
    // purchase, so they are switched off here.
    if (encerrada) {
        B_ObterVencedor->setEnabled(false);
        btnIncluirSolicitacao->setEnabled(false);
        btnExcluirSolicitacao->setEnabled(false);
    }
    const bool variosVencedores = permiteVariosVencedores();
    for (ColunaFornecedor* c : colunas_) {
        c->btnEncerrarCotacao->setEnabled(cotando);
        // Winners can be changed only between their determination and the closing of the purchase;
        // in the other two states both winner buttons are disabled.
        c->btnVencedor->setEnabled(estado_ == Estado::VencedoresApurados);
        c->btnAlteraVencedor->setEnabled(estado_ == Estado::VencedoresApurados);
        c->btnAlteraVencedor->setVisible(variosVencedores);
    }
    if (!encerrada && MainTable)
        HabilitaDesabilitaBotaoVencedor();
    economiaSegueEstado();
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor()
{
    // Columns without a participant count on neither side, so hidden surplus columns cannot hold
    // the winner button back.
    int comLinha = 0;
    int encerrados = 0;
    for (ColunaFornecedor* c : colunas_) {
        if (!c->temParticipante())
            continue;
        ++comLinha;
        if (c->Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asInteger() == 1)
            ++encerrados;
    }
    // Without the first test, zero participants would count as all closed (0 == 0). With three
    // participants and two closed, requests can still be added or removed; once the third closes,
    // the winner button takes over.
    const bool todos = comLinha > 0 && encerrados == comLinha;
    B_ObterVencedor->setEnabled(todos);
    btnIncluirSolicitacao->setEnabled(!todos);
    btnExcluirSolicitacao->setEnabled(!todos);
}
