#pragma once

#include "framework/single_form.h"
#include "platform/db/query.h"

namespace ui { class DbGrid; }

// "Detalhes Créditos": the supplier's credits not yet identified (from merchandise returned to
// it) that the map signals on its column; "&Detalhes" shows one of them in the credit screens,
// view-only.
class TF_CotacaoCompraDetalheCredito : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheCredito(double codigoFornecedor, QWidget* parent = nullptr);

    db::Query Q_Creditos;
    ui::DbGrid* DBGrid1;
    QToolButton* B_Detalhes;

    // The current credit in the credit screens, view-only.
    void B_DetalhesClick();

protected:
    void retranslate() override;
};
