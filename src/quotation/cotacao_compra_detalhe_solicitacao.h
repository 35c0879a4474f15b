#pragma once

#include "framework/filter_form.h"
#include "platform/db/query.h"

class QComboBox;
class QGroupBox;
class QLabel;
class TF_CotacaoCompraDetalhe;
namespace ui { class DbGrid; }

// "Adiciona Solicitação na Cotação de Compra": the approved purchase requests that wait for a
// process, by company and by material family and group. "&Adicionar" pulls the selected ones into
// the map's process, one transaction each: the link (refused when another buyer took the request
// first), an item row of its material per participant and the suppliers with a supply contract
// for the material. The dialog stays open for more.
class TF_CotacaoCompraDetalheSolicitacao : public TFilter {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheSolicitacao(TF_CotacaoCompraDetalhe& mapa, QWidget* parent = nullptr);

    db::Query Q_Empresas;
    db::Query Q_FamiliaGrupo;
    db::Query Q_Solicitacoes;
    QLabel* lblEmpresa;
    QComboBox* cmbEmpresa;
    QGroupBox* grpFamiliaGrupo;
    QGroupBox* grpSolicitacoes;
    ui::DbGrid* grdFamiliaGrupo;
    ui::DbGrid* grdSolicitacoes;
    QToolButton* b_DetalheSolicitacao;
    QToolButton* b_UltimasCompras;
    QToolButton* b_Filtro;

    // The selected requests, in list order; a refusal stops at its request, keeping those added.
    void B_OKClick() override;
    // The company of the combo: both lists read again.
    void cmbEmpresaChange();
    // The shared filter on the request list; the family/group list then shows only the pairs
    // of the filtered requests (all pairs again when the criterion is empty).
    void b_FiltroClick();
    // The current request: its detail view-only; its consumption and purchases of the last six
    // months.
    void b_DetalheSolicitacaoClick();
    void b_UltimasComprasClick();

protected:
    void retranslate() override;

private:
    void abreSolicitacoes();
    // The food-safety refusals for the request of list row `linha`.
    void verificaRastreabilidade(int linha);
    // The suppliers with a valid contract for the material join as participants when there are
    // places for all of them.
    void incluiFornecedoresContrato(double codigoMaterial);
    QVariant valor(int linha, const char* campo) const;

    TF_CotacaoCompraDetalhe& mapa_;
    QString sqlInicial_;
    QString criterio_;
    QString ordenacao_;
};
