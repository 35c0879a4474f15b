#pragma once

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

class QGroupBox;
class QLabel;
class QPushButton;
namespace ui {
class DbEdit;
class DbGrid;
}  // namespace ui

// The next value of a sequence of the payment conditions.
QVariant ProximoIdCondicao(const char* sequencia);

// "Detalhes Condição Pagamento": a payment condition and its installments ("Parcelas"), each a
// payment form and its share. Each installment is written as it is posted; the condition cannot
// be left until the shares of its installments add up to exactly 100 %.
class TF_CondicaoPagamentoCompraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT

public:
    // condicoes: the list's conditions, the row edited.
    TF_CondicaoPagamentoCompraDetalhe(QWidget* parent, db::Query& condicoes);

    // "Inclui Itens Pedido": a new installment (a new condition is saved first).
    void btnIncluiParcelaClick();
    // "Exclui Itens Pedido": deletes the current installment after asking.
    void btnExcluiParcelaClick();

    ui::DbEdit* edtCodigo;
    ui::DbEdit* edtDescricao;
    ui::DbEdit* edtDesconto;
    ui::DbEdit* edtFornecedor;
    ui::DbEdit* edtRazaoSocial;
    ui::DbGrid* grdParcelas;
    QPushButton* btnIncluiParcela;
    QPushButton* btnExcluiParcela;
    db::Query Q_Parcelas;
    db::UpdateSql UPD_Parcelas;

protected:
    // The installments of the condition.
    void FormShow() override;
    // Refuses while the installments do not add up to 100 %.
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    QVariant idCondicao() const;
    // A new installment: its key, the condition, no share yet.
    void novaParcela(db::Query& parcelas);
    // The shares of the condition with this installment's must not pass 100 %.
    void validaPercentual(db::Query& parcelas);
    // The payment form's description; its date only for a form that carries one.
    void formaPagamentoAlterada();
    // The supplier typed must be an active one: its name, else nothing.
    void fornecedorSaida();
    void validaParcelas();

    QGroupBox* grupoParcelas_;
    QList<std::pair<QLabel*, const char*>> textos_;
};
