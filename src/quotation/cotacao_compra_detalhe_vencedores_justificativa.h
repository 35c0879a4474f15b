#pragma once

#include "framework/filter_form.h"

class MemoJustificativa;
class QGroupBox;
class TF_CotacaoCompraDetalheVencedores;

// "Justificativa" of the winners dialog: why winners were added or removed and, when the winners
// buy more than was requested, why. OK applies the winners and records both justifications.
class TF_CotacaoCompraDetalheVencedoresJustificativa : public TFilter {
    Q_OBJECT

public:
    TF_CotacaoCompraDetalheVencedoresJustificativa(TF_CotacaoCompraDetalheVencedores& vencedores, QWidget* parent = nullptr);

    QGroupBox* gbVencedores;
    MemoJustificativa* mmVencedores;
    QGroupBox* gbQuantidade;
    MemoJustificativa* mmQuantidade;

    void B_OKClick() override;

protected:
    void retranslate() override;

private:
    void verificaPreenchido(MemoJustificativa* memo, const QString& mensagem);
    void grava();

    TF_CotacaoCompraDetalheVencedores& vencedores_;
};
