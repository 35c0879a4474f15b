#pragma once

#include "framework/detail_grid5.h"
#include "platform/db/update_sql.h"

#include <QDate>

class QLabel;
namespace ui {
class DbDateEdit;
class DbEdit;
}  // namespace ui

// "Condição de Pagamento": one installment of a purchase order, its due date and value. A new due
// date must stay within the company's tolerance around the installment's reference date (the
// expected delivery plus the payment form's days, on a business day) and is moved to a business
// day itself. Created by the closing dialog on its installment query.
class TF_CotacaoCompraDetalheFechamentoCondicao : public TF_DetailGrid5 {
    Q_OBJECT

public:
    // parcelas: the closing dialog's installments, written back row by row; ordem: its order
    // (year and number of the current tab); parametros: the map's company parameters row.
    TF_CotacaoCompraDetalheFechamentoCondicao(QWidget* parent, db::Query& parcelas, const db::Query& ordem, const db::Query& parametros);

    ui::DbEdit* edtDescricao;
    ui::DbDateEdit* edtVencimento;
    ui::DbEdit* edtValorParcela;

protected:
    // Remembers the due date the installment has when the editor opens.
    void FormShow() override;
    void retranslate() override;

private:
    // Before the post: a changed due date within the tolerance, postponed to a business day.
    void validaVencimento(db::Query& parcelas);

    const db::Query& ordem_;
    const db::Query& parametros_;
    db::UpdateSql UPD_Parcela;
    QDate vencimentoAnterior_;
    QList<std::pair<QLabel*, const char*>> textos_;
};
