#pragma once

#include "framework/consult_form5.h"
#include "platform/db/query.h"

#include <QDate>

namespace ui { class DbGrid; }

// "Solicitações Pendentes": the requests of a material already made and not yet bought, one per
// line with their total, beside the request being entered.
class TF_SolicitacoesPendentes : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TF_SolicitacoesPendentes(QWidget* parent = nullptr);

    // Lists the pending requests of the material for the request being entered (empty values 0).
    void atualiza_Grid(double p_numero_solicitacao, double p_ano_solicitacao, const QDate& p_data_base, double p_codigo_almoxarifado,
                       double p_codigo_empresa, double p_codigo_material);

    db::Query Q_SolicitacoesPendentes;
    ui::DbGrid* cxGrid1;

protected:
    void retranslate() override;
};
