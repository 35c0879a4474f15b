#pragma once

#include "framework/single_form5.h"
#include "platform/db/query.h"

namespace ui { class DbGrid; }

// "Histórico de Alterações Efetuadas": the changes made to one quotation's terms after a
// participant closed it, newest first.
class TF_CotacaoCompraHistorico : public TF_Single_Form5 {
    Q_OBJECT

public:
    TF_CotacaoCompraHistorico(double idCotacaoCompra, QWidget* parent = nullptr);

    db::Query Q_Historico;
    ui::DbGrid* DBGrid1;

protected:
    void retranslate() override;
};
