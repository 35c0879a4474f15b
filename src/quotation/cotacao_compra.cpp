#include "cotacao_compra.h"

TF_CotacaoCompra* F_CotacaoCompra = nullptr;

TF_CotacaoCompra::TF_CotacaoCompra(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompra"));
    setWindowTitle(QStringLiteral("Compra de Suprimentos"));
    resize(1000, 600);
}
