#pragma once

#include "framework/detail_grid2.h"

namespace ui {
class DbCheckBox;
class DbDateEdit;
class DbEdit;
}  // namespace ui

// "Detalhes Compra de Suprimentos": one purchase process of the list, its header and quotation.
class TF_CotacaoCompraDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);

    ui::DbEdit* DBEditProcessoCompra;
    ui::DbDateEdit* DBEditDataAbertura;
    ui::DbEdit* DBEditDescricao;
    ui::DbEdit* DBEditLocalEntrega;
    ui::DbEdit* DBEditDescricaoLocal;
    ui::DbCheckBox* DBCheckBoxRedespacho;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    void vinculaCampos();
    class QLabel* lblProcesso_;
    class QLabel* lblAbertura_;
    class QLabel* lblDescricao_;
    class QLabel* lblLocal_;
};
