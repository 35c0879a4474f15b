#pragma once

#include "framework/print_form.h"
#include "platform/db/query.h"

#include <QDate>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace ui {
class DateEdit;
class DbGrid;
}  // namespace ui

// "Consulta e Impressão de Solicitações de Compra": purchase requests searched by company,
// period, material and request range, and for the selected ones the consumption and purchase
// history sheet, previewed or printed.
class TF_Historico_Consumo_Compras : public TF_Print_Form {
    Q_OBJECT

public:
    explicit TF_Historico_Consumo_Compras(QWidget* parent = nullptr);

    // "Últimas Compras" of the map's requests dialog: the request's material and company over the
    // six calendar months before its date, its own year and number; every row found selected
    // and previewed, or the message that nothing was bought in the period.
    static void UltimasCompras(double codigoMaterial, double codigoEmpresa, const QDate& data, int ano, double numero);

    void SpeedButton2Click();
    void Button1Click();
    void b_materialClick();
    void b_EmpresaClick();
    void Edit1Exit();
    void Edit2Exit();
    // The sequential number of a request: the digits of its year followed by those of its number.
    static double sequencial(qlonglong ano, qlonglong numero);

    QLineEdit* Edit2;
    QToolButton* b_Empresa;
    QLabel* Label8;
    ui::DateEdit* DateEdit1;
    ui::DateEdit* DateEdit2;
    QLineEdit* Edit1;
    QToolButton* b_material;
    QLabel* Label4;
    QSpinBox* Edit_Ano_Sol_Inicial;
    QSpinBox* Edit_Numero_Sol_Inicial;
    QSpinBox* Edit_Ano_Sol_Final;
    QSpinBox* Edit_Numero_Sol_Final;
    QToolButton* SpeedButton2;
    QPushButton* Button1;
    ui::DbGrid* DBGrid1;
    db::Query Q_Solicitacao;

private:
    // Previews or prints the sheet of the selected requests.
    void imprime(bool visualiza);
    double codigo(QLineEdit* caixa) const;
};
