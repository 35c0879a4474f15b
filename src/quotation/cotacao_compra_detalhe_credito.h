#pragma once

#include "framework/single_form.h"
#include "platform/db/query.h"

#include <functional>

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

    // Shows one credit view-only (supplier, credit date, credit id); set where the credit screens
    // are linked in.
    static std::function<void(double codigoFornecedor, const QDateTime& data, double idCredito)> mostraCredito;
    void B_DetalhesClick();

protected:
    void retranslate() override;
};
