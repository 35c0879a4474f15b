#pragma once

#include "framework/filter_form.h"

class ListaFornecedores;
class QGroupBox;
class TF_CotacaoCompraDetalhe;

// "Adiciona Participante na Cotação de Compra": the buyer picks suppliers from "Sugeridos"
// (registered for a requested material or its family and group) or "Todos" (every other one);
// OK checks each chosen supplier and adds it to the map as a participant.
class TF_CotacaoCompraDetalheParticipante : public TFilter {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe& mapa, QWidget* parent = nullptr);

    QGroupBox* grpSugeridos;
    QGroupBox* grpTodos;
    ListaFornecedores* Sugeridos;
    ListaFornecedores* Todos;

    // The selection of the list whose grid has the focus ("Todos" unless it is "Sugeridos"),
    // each supplier checked and added in list order; a refusal stops, keeping those added.
    void B_OKClick() override;

    // The supplier's food-safety homologation in force: -1 for a code that is not positive, 0
    // without one, else its id.
    static int VerificaHologBRCFornecedor(double codigoFornecedor);

protected:
    void retranslate() override;

private:
    struct Escolhido {
        double codigo;
        QString razaoSocial;
    };
    void verificaEntidade(double codigoFornecedor);
    void verificaHomologacao(const Escolhido& fornecedor);

    TF_CotacaoCompraDetalhe& mapa_;
};
