#pragma once

#include "framework/detail_grid2.h"
#include "platform/db/query.h"

#include <array>

class QLabel;
class QToolButton;
namespace ui { class DbEdit; class DbText; }

// "Detalhes Pagamento": the payment of one payable title with the credit, its gross amount, two
// additions and two discounts with their accounts and the net amount. A new payment is proposed
// by the server (kolmo_fin.pkg_credito_pagar__calcula_pagamento); saving records it with its
// link to the credit in one call (…__grava_pagamento), or, for a payment made before, changes
// only its accounts (…__altera_contas). The form works on its own one-row query Q_Pagamento,
// never written back by itself.
class TF_IdentificacaoCreditoPagarDetalheTitulo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // Tag: 1 = quick payment or change of accounts (amounts read-only), 0 = payment with details.
    enum Modo { ComDetalhes = 0, Rapido = 1 };

    // credito: the credit list's current row.
    explicit TF_IdentificacaoCreditoPagarDetalheTitulo(db::Query& credito, QWidget* parent = nullptr);

    int Tag = Rapido;
    db::Query Q_Pagamento;
    db::Query Q_Parametros;

    // The title a new payment pays (NovoRegistro computes it).
    double SequencialTituloNovo = 0;
    // The key of the payment the last save recorded.
    double IdPagamentoGravado = 0;

    // A payment made before, for AlteraRegistro.
    void AbrePagamento(double idPagamentoFatura);
    // Net amount from the amounts, each line's default account when its amount is set and its
    // account empty, account cleared when its amount is 0.
    void Atualiza_Valor();

    void Novo() override;
    void Grava() override;

    ui::DbEdit* EdBruto;
    ui::DbText* TxtLiquido;
    struct Linha {
        QString campoValor;    // "ACRESCIMO1"
        QString campoConta;    // "CONTA_CA1"
        QString campoDescricao;  // "DESCRICAO_CONTA_CA1"
        QString parametro;     // "PAG_ACRESCIMO1"
        ui::DbEdit* valor = nullptr;
        ui::DbEdit* conta = nullptr;
        QToolButton* botao = nullptr;
        ui::DbText* descricao = nullptr;
    };
    // Addition 1, addition 2, discount 1, discount 2 (b_ca1, b_ca2, b_cd1, b_cd2).
    std::array<Linha, 4> Linhas;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    void contaExit(Linha& linha);
    void contaPesquisa(Linha& linha);
    double empresaCredito() const;
    void habilita(QWidget* caixa, bool habilitada);

    db::Query& credito_;
    bool novo_ = false;
    QList<QLabel*> rotulos_;
};
