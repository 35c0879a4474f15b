#pragma once

#include "framework/single_form5.h"
#include "platform/db/query.h"

#include <QStringList>

class QLabel;
class QPushButton;
class QTabBar;
class TF_CotacaoCompraDetalhe;
class TF_CotacaoCompraDetalheFechamentoCondicao;
namespace ui {
class DbEdit;
class DbGrid;
class DbMemo;
}  // namespace ui

// "Fechamento Cotação de Compra": the purchase orders of a closed process, one per tab, with
// their header, totals, items and installments; releases them all for approval or undoes the
// closing. Created with the map, which fills the tabs and shows it.
class TF_CotacaoCompraDetalheFechamento : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheFechamento(TF_CotacaoCompraDetalhe& mapa);

    // The orders of the process (year "/" number) in number order; the first one is shown.
    void preencheOrdens(const QStringList& ordens);

    // "&Enviar Aprovação": every order's installments must add up to its total, to the cent.
    void B_EnviarAprovacaoClick();
    // "&Desfazer Fechamento": the server removes the orders; the map is back to its winners.
    void B_DesfazerFechamentoClick();
    // "Alterar Vencimentos": the installment editor on the current installment.
    void btnAlterarVencimentosClick();
    // "&Economia": the report "Economia do Processo" in the preview.
    void B_EconomiaClick();

    QTabBar* tabOC;
    QToolButton* B_DesfazerFechamento;
    QToolButton* B_EnviarAprovacao;
    QToolButton* B_Economia;
    // What the process saves (economia_processo.h), under the orders.
    QLabel* lblEconomia;
    db::Query Q_OrdemCompra;
    db::Query Q_Materiais;
    db::Query Q_CondicaoPagamento;
    ui::DbGrid* grdParcelas;
    ui::DbGrid* grdMateriais;
    QPushButton* btnAlterarVencimentos;
    TF_CotacaoCompraDetalheFechamentoCondicao* F_CotacaoCompraDetalheFechamentoCondicao;

protected:
    void retranslate() override;

private:
    QWidget* criaCabecalho();
    QWidget* criaCondicao();
    QWidget* criaItens();
    QWidget* criaTotais();
    // Header, items and installments of the order of tab i.
    void mostraOrdem(int i);
    void habilitaBotoes();
    // Runs a procedure of sql/fechamento/ on the map's process in a transaction of its own.
    void executaNoProcesso(const char* instrucao);

    TF_CotacaoCompraDetalhe& mapa_;
    QList<QLabel*> rotulos_;
    QList<std::pair<QLabel*, const char*>> textos_;
    QWidget* grupoCondicao_;
    QWidget* grupoObservacao_;
    QWidget* grupoItens_;
};
