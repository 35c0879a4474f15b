#pragma once

#include "single_form5.h"

class QPrintDialog;
namespace db { class Query; }

// A read-only consultation dialog: find, details, print and chart buttons.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    // Takes the focus away from every control, so that an editor hands over its value; the
    // concrete form adds the search.
    virtual void B_LocalizaClick();
    // Sorts the grid's query by the clicked column's field.
    void CliqueTitulo(db::Query& dataSet, const QString& fieldName);
    QPrintDialog* PrintDialog1();

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

protected:
    void retranslate() override;

private:
    QPrintDialog* printDialog_ = nullptr;
};
