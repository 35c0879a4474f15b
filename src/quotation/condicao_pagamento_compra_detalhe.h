#pragma once

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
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
    // The supplier lookup (its button or F3 in the code): the code picked, then the field's leave step.
    void btnFornecedorClick();
    // F3 in the "Forma Pagamento" cell: the payment form picked is written into the cell.
    void pesquisaFormaPagamento();

    ui::DbEdit* edtCodigo;
    ui::DbEdit* edtDescricao;
    ui::DbEdit* edtDesconto;
    ui::DbEdit* edtFornecedor;
    ui::DbEdit* edtRazaoSocial;
    QToolButton* btnFornecedor;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariant idCondicao() const;
    // A new installment: its key, the condition, no share yet.
    void novaParcela(db::Query& parcelas);
    // A payment form appears once in a condition.
    void validaFormaRepetida(db::Query& parcelas);
    // The shares with this installment's must not pass 100 %.
    void validaPercentual(db::Query& parcelas);
    // A column of the installment being typed was left for another of its row: the form's date
    // rule again and, after the share, the share checked and then the installment posted with a
    // new one begun (a form without a date) or the date to type.
    void colunaDeixada(int coluna);
    // A condition restricted to a supplier needs the supplier's entity active.
    void validaCondicao();
    void verificaEntidade();
    // The payment form's description; its date only for a form that carries one.
    void formaPagamentoAlterada();
    // The supplier typed must be an active one of an active entity: its name, else nothing.
    void fornecedorSaida();
    void validaParcelas();

    QGroupBox* grupoParcelas_;
    QList<std::pair<QLabel*, const char*>> textos_;
};
