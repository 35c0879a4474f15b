#pragma once

#include "framework/single_form.h"
#include "platform/db/query.h"

class MapaCotacao;
class QLabel;
class QTabWidget;
namespace ui { class DbGrid; }

// "Detalhes": for the map's current material, its last purchases, its stock per warehouse and
// the participants that offer another quantity than the one requested, with their
// justifications ("Alterar Remessa" changes one).
class TF_CotacaoCompraUltimasCompras : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraUltimasCompras(MapaCotacao& mapa, QWidget* parent = nullptr);

    db::Query Q_UltimasCompras;
    db::Query Q_Estoque;
    db::Query Q_Ajustadas;
    QLabel* lblMaterial;
    QLabel* lblDescricao;
    QLabel* lblQtdeSolicitada;
    QTabWidget* PageControl1;
    ui::DbGrid* grdUltimasCompras;
    ui::DbGrid* grdEstoque;
    ui::DbGrid* grdAjustadas;
    QPushButton* btnAlterarRemessa;

    // The justification of the selected participant's quantity, edited; the list read again.
    void btnAlterarRemessaClick();

protected:
    void retranslate() override;

private:
    MapaCotacao& mapa_;
};
