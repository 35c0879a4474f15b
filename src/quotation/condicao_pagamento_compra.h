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
    // The list's search, then the groups again and the conditions of the chosen one.
    void B_LocalizaClick() override;

    QComboBox* cmbGrupo;
    ui::DbGrid* grdCondicoes;
    db::Query Q_Grupo;
    TF_CondicaoPagamentoCompraDetalhe* F_CondicaoPagamentoCompraDetalhe;

protected:
    // The global conditions.
    void FormShow() override;
    void retranslate() override;

private:
    // "Globais" and the suppliers that have a condition; the group of `codigo` chosen, "Globais"
    // when it has none any more.
    void carregaGrupos(double codigo = 0);
    // The conditions of the chosen group.
    void abreGrupo();

    QLabel* lblGrupo_;
};
