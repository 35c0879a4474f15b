#pragma once

#include "framework/entry_grid5.h"
#include "platform/db/query.h"

class QComboBox;
class TF_CondicaoPagamentoCompraDetalhe;

// "Condições Pagamento": the purchase payment conditions of one group, the global ones (no
// supplier) or those of one supplier. Opened modally from the map's supplier column.
class TF_CondicaoPagamentoCompra : public TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit TF_CondicaoPagamentoCompra(QWidget* parent = nullptr);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    QComboBox* cmbGrupo;
    ui::DbGrid* grdCondicoes;
    db::Query Q_Grupo;
    TF_CondicaoPagamentoCompraDetalhe* F_CondicaoPagamentoCompraDetalhe;

protected:
    // The global conditions.
    void FormShow() override;
    void retranslate() override;

private:
    // "Globais" and the suppliers that have a condition.
    void carregaGrupos();
    // The conditions of the chosen group.
    void abreGrupo();

    QLabel* lblGrupo_;
};
