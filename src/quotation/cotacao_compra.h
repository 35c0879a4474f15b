#pragma once

#include "framework/single_form.h"

// "Compra de Suprimentos": the purchase-process list.
class TF_CotacaoCompra : public TF_Single_Form {
    Q_OBJECT

public:
    explicit TF_CotacaoCompra(QWidget* parent = nullptr);
};

// The open list; the quotation map and its dialogs reach the current process through it.
extern TF_CotacaoCompra* F_CotacaoCompra;
