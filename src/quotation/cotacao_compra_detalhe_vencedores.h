#pragma once

#include "framework/filter_form.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <vector>

class MapaCotacao;
namespace ui {
class DbGrid;
}

// "Vencedores": where several participants may win a material, every participant's item row of
// the map's current material with its quantity and a winner tick. A changed quantity is written
// at once; the ticks reach the database only through the justification that OK asks for.
class TF_CotacaoCompraDetalheVencedores : public TFilter {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheVencedores(MapaCotacao& mapa, QWidget* parent = nullptr);

    db::Query Q_Vencedores;
    db::UpdateSql Upd_Vencedores;
    ui::DbGrid* grdVencedores;

    // Set by the map: the buyer adds or removes winners.
    bool FAlteraVencedor = false;
    // Set by OK: the winners buy more than was requested.
    bool FQuantidadeMaior = false;
    // The material's winners before and after, as codes followed by ", ".
    QString FVencedoresAnteriores;
    QString FVencedoresAtuais;
    // The participants (id_cotacao_compra_fornecedor) ticked as winners at OK.
    std::vector<double> FVencedores;

    MapaCotacao& mapa() const { return mapa_; }

    void B_OKClick() override;

protected:
    void retranslate() override;

private:
    void vencedoresAnteriores();
    // Reads the ticked rows: winners, their codes and whether their quantities exceed the request.
    void vencedoresAtuais();

    MapaCotacao& mapa_;
};
