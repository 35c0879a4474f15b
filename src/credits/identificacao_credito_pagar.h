#pragma once

#include "framework/entry_grid2.h"
#include "platform/db/query.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TF_IdentificacaoCreditoPagarDetalhe;
namespace ui { class DateEdit; class DbGrid; }

// "Identificação Crédito Fornecedor": the supplier credits of a supplier (0: all), a date range
// and a situation, each opening its detail ("&Detalhes"), and their report. The credit query is
// read-only: what the detail changes is written by the server and shown again from there.
class TF_IdentificacaoCreditoPagar : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_IdentificacaoCreditoPagar(QWidget* parent = nullptr);
    ~TF_IdentificacaoCreditoPagar() override;

    // One credit in the detail form, view-only, without showing the list (the quotation map's
    // credit notice). False when there is no such credit.
    bool MostraCredito(double idCreditoPagar);

    void b_executaClick();
    void b_fornecedorClick();
    void EdFornecedorExit();
    void B_AlteraClick() override;
    // The credit report over the rows listed, previewed.
    void B_PrintClick() override;
    // Refreshes the current credit's pending amount and identification from the database.
    void AtualizaCreditoAtual();

    db::Query Q_Credito;
    // Per currency over the credit query's selection, for the report's summary.
    db::Query Q_Resumo;

    QLineEdit* EdFornecedor;
    QToolButton* b_fornecedor;
    QLabel* lbRazaoFornecedor;
    ui::DateEdit* EdDataInicial;
    ui::DateEdit* EdDataFinal;
    QCheckBox* CheckPendentes;
    QCheckBox* CheckIdentificados;
    QToolButton* b_executa;
    ui::DbGrid* DBGrid1;
    std::unique_ptr<TF_IdentificacaoCreditoPagarDetalhe> F_Detalhe;

protected:
    void FormShow() override;
    void retranslate() override;

private:
    void situacaoClick(QCheckBox* clicada);
    void preparaConsulta(double chave);

    QLabel* lbFornecedor;
    QLabel* lbData;
};
