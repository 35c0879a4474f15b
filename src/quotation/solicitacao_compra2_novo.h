#pragma once

#include "framework/entry_grid2.h"
#include "platform/db/query.h"

#include <QColor>
#include <QDialog>

class QCheckBox;
namespace ui {
class DbGrid;
class DbLookupComboBox;
}  // namespace ui

// "Legenda": the colour of each situation of a purchase request.
class TF_Solicitacao_Compra2_Novo_Legenda : public QDialog {
    Q_OBJECT

public:
    explicit TF_Solicitacao_Compra2_Novo_Legenda(QWidget* parent = nullptr);
};

// The columns of a request that decide its colour in the list.
struct LinhaSolicitacao {
    QString aprovado;
    bool temDataAprovacao = false;
    bool temDataBaixa = false;
    double numeroProcesso = 0;
    double ordemCompra = 0;
};

// "Solicitação de Compra": the purchase requests of one company or of all, by situation and
// coloured by situation.
class TF_Solicitacao_Compra2_Novo : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Solicitacao_Compra2_Novo(QWidget* parent = nullptr);

    // The text colour of a row that is not selected; invalid for the grid's default colour.
    static QColor corDaLinha(const LinhaSolicitacao& linha, bool opcaoBaixa);

    // Reruns the list with the chosen company and situations.
    void b_executaClick();
    bool utilizaBaixa() const { return utilizaBaixa_; }

    db::Query Q_Solicitacao_Compra;
    db::Query Q_Empresa;
    db::Query Q_Parametros;

    ui::DbLookupComboBox* DBLookupComboBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QToolButton* b_executa;
    QToolButton* b_legenda;
    ui::DbGrid* DBGrid1;

    QString situacao;

protected:
    void FormShow() override;

private:
    void parametrosSituacao();

    bool utilizaBaixa_ = false;
};
