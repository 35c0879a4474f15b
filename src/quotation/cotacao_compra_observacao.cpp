/*
 * Edits the notes of one participant beside the change log of its items. One form serves many
 * columns: abre points the two memos at the column's own query and reloads the log for that
 * participant, and FormShow then locks or frees the editing. The two kinds of note are saved
 * apart: a log note goes out as soon as its row is posted, while the proposal note belongs to the
 * participant's row. Printing first posts both, then runs a query of its own for the report.
 */
#include "cotacao_compra_observacao.h"

#include "colunas_grade.h"
#include "framework/preview.h"
#include "platform/gui/action_guard.h"
#include "relatorio_observacoes.h"
#include "coluna_fornecedor.h"
#include "instrucoes.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_memo.h"
#include "translation.h"

#include <QAction>
#include <QToolButton>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// OBSERVACAO must stay last: the constructor locks the columns by position and leaves only the
// last one open.
constexpr ColunaGrade kColunas[] = {{"NOME_MATERIAL", QT_TRANSLATE_NOOP("Cotacao", "Material"), 220},
                                    {"DATA_ALTERACAO", QT_TRANSLATE_NOOP("Cotacao", "Data"), 130},
                                    {"USUARIO", QT_TRANSLATE_NOOP("Cotacao", "Usuário"), 110},
                                    {"NOME_CAMPO", QT_TRANSLATE_NOOP("Cotacao", "Campo"), 130},
                                    {"VALOR_ANTERIOR", QT_TRANSLATE_NOOP("Cotacao", "Valor Anterior"), 100},
                                    {"VALOR_ATUAL", QT_TRANSLATE_NOOP("Cotacao", "Valor Novo"), 100},
                                    {"OBSERVACAO", QT_TRANSLATE_NOOP("Cotacao", "Observações"), 260}};

// The content is created without a parent; here it becomes a child of the group, which then owns
// it.
QGroupBox* grupo(QWidget* pai, const QString& nome, QWidget* conteudo)
{
    auto* g = new QGroupBox(pai);
    g->setObjectName(nome);
    conteudo->setParent(g);
    auto* layout = new QVBoxLayout(g);
    layout->addWidget(conteudo);
    return g;
}

}  // namespace

TF_CotacaoCompraObservacao::TF_CotacaoCompraObservacao(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraObservacao"));
    resize(980, 620);
    Q_Log.setParent(this);
    Q_Log.setSql(SqlCotacao(QStringLiteral("consultas/log_itens")));
    Upd_Log.modifySql = SqlCotacao(QStringLiteral("consultas/log_itens_observacao"));
    // With cached updates a post stays in the form until applyUpdates, which the afterPost handler
    // below calls.
    Q_Log.setCachedUpdates(true);
    Q_Log.setUpdateObject(&Upd_Log);
    // The log only grows on the server: a row inserted here goes at once.
    Q_Log.afterInsert = [](db::Query& log) { log.cancel(); };
    Q_Log.afterPost = [this](db::Query&) { gravaNotaDoLog(); };

    grdLog = new ui::DbGrid;
    grdLog->setObjectName(QStringLiteral("grdLog"));
    grdLog->setQuery(&Q_Log);
    grdLog->setFitColumnsToWidth(true);
    montaColunas(*grdLog, kColunas);
    // With seven columns, c runs from 0 to 5, so only column 6, the note, can be typed in.
    for (int c = 0; c + 1 < static_cast<int>(std::size(kColunas)); ++c)
        grdLog->setColumnReadOnly(c, true);
    edtObservacao = new ui::DbMemo;
    edtObservacao->setObjectName(QStringLiteral("edtObservacao"));
    edtObservacaoFornecedor = new ui::DbMemo;
    edtObservacaoFornecedor->setObjectName(QStringLiteral("edtObservacaoFornecedor"));
    edtObservacaoFornecedor->setReadOnly(true);
    grpLog = grupo(Panel_Client, QStringLiteral("grpLog"), grdLog);
    grpObservacao = grupo(Panel_Client, QStringLiteral("grpObservacao"), edtObservacao);
    grpObservacaoFornecedor = grupo(Panel_Client, QStringLiteral("grpObservacaoFornecedor"), edtObservacaoFornecedor);
    clientLayout()->addWidget(grpLog, 3);
    auto* notas = new QHBoxLayout;
    notas->addWidget(grpObservacao);
    notas->addWidget(grpObservacaoFornecedor);
    clientLayout()->addLayout(notas, 1);
    B_Novo->hide();
    Novo1->setVisible(false);
    B_Imprime = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_Imprime"), QStyle::SP_FileDialogContentsView);
    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded(this, &TF_CotacaoCompraObservacao::B_ImprimeClick));
    // Needs B_Imprime, the groups and the grid, all created above.
    TF_CotacaoCompraObservacao::retranslate();
}

void TF_CotacaoCompraObservacao::retranslate()
{
    TF_DetailGrid2::retranslate();
    B_Imprime->setText(Cotacao::tr("&Imprime"));
    B_Imprime->setToolTip(Cotacao::tr("Imprime relatório de conferência"));
    grpLog->setTitle(Cotacao::tr("&Histórico Alterações Materiais"));
    grpObservacao->setTitle(Cotacao::tr("Observações &Proposta"));
    grpObservacaoFornecedor->setTitle(Cotacao::tr("Observações &Fornecedor"));
    tituloColunas(*grdLog, kColunas);
    // No column is set while the constructor runs, so the participant's name enters the title only
    // after abre.
    if (coluna_)
        setWindowTitle(Cotacao::tr("Observações e Histórico - ")
                       + coluna_->Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
}

// Only the address of the column is kept, so the column must outlive its use here. The memos are
// bound to its query directly: what is typed goes into the participant's row, not into a copy.
void TF_CotacaoCompraObservacao::abre(ColunaFornecedor& coluna, const QString& processoCompra)
{
    coluna_ = &coluna;
    processoCompra_ = processoCompra;
    edtObservacao->setField(&coluna.Q_Fornecedor, QStringLiteral("OBSERVACAO"));
    edtObservacaoFornecedor->setField(&coluna.Q_Fornecedor, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    // The log is closed before its parameter changes and opened again, so no row of the former
    // participant remains.
    Q_Log.close();
    Q_Log.paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setAsFloat(coluna.Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    Q_Log.open();
    AlteraRegistro(&coluna.Q_Fornecedor);
    // Brings an open log back to browse; the post also runs gravaNotaDoLog.
    if (Q_Log.state() != db::State::Browse && Q_Log.isActive())
        Q_Log.post();
}

void TF_CotacaoCompraObservacao::FormShow()
{
    // Run again at each showing, because abre may have changed the participant named in the title.
    retranslate();
    const bool encerrada = coluna_ && coluna_->Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asFloat() != 0;
    // B_ImprimeClick later reads this button's state to tell whether the row may go back to edit.
    // Printing itself stays possible for a closed participant.
    B_Grava->setEnabled(!encerrada);
    Grava1->setEnabled(!encerrada);
    grdLog->setReadOnly(encerrada);
    edtObservacao->setReadOnly(encerrada);
}

// Runs after each post of the log, so a note does not wait for the form's save button.
void TF_CotacaoCompraObservacao::gravaNotaDoLog()
{
    Q_Log.applyUpdates();
    Q_Log.commitUpdates();
}

void TF_CotacaoCompraObservacao::B_ImprimeClick()
{
    if (!coluna_)
        return;
    // The report runs a query of its own, so text still in an edit buffer would be missing from
    // it. Posting the log also sends its note to the server.
    for (db::Query* q : {&coluna_->Q_Fornecedor, &Q_Log})
        if (q->state() == db::State::Edit)
            q->post();
    const auto dados = InstrucaoCotacao(QStringLiteral("consultas/relatorio_observacoes"));
    dados->paramByName(QStringLiteral("id_cotacao_compra_fornecedor"))
        .setAsFloat(coluna_->Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    dados->open();
    RelatorioObservacoes relatorio(*dados, processoCompra_,
                                   coluna_->Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString());
    TF_Preview preview(this);
    preview.Execute(relatorio);
    // The participant row goes back to edit, as the form keeps it.
    if (coluna_->Q_Fornecedor.state() == db::State::Browse && B_Grava->isEnabled())
        coluna_->Q_Fornecedor.edit();
}
