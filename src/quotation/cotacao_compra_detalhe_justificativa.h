#pragma once

#include "framework/filter_form.h"

class MapaCotacao;
class MemoJustificativa;
class QLabel;

// "Justificativa": the justification of one participant k of the map's current material, for
// making it the material's winner ("Alterar Vencedor"), for an offered quantity other than the
// requested one (asked while the material row is saved), or to edit the stored quantity
// justification ("Alterar Remessa", recorded without a question).
class TF_CotacaoCompraDetalheJustificativa : public TFilter {
    Q_OBJECT

public:
    enum class Modo { MudaVencedor, Quantidade, EditaQuantidade };

    TF_CotacaoCompraDetalheJustificativa(MapaCotacao& mapa, int k, Modo modo, QWidget* parent = nullptr);

    QLabel* lblJustificativa;
    MemoJustificativa* mmJustificativa;

    // A quantity justification was recorded, or the winner-change mode ended.
    bool informouJustificativa() const { return informouJustificativa_; }

    void B_OKClick() override;

protected:
    void retranslate() override;

private:
    void mudaVencedor();
    void gravaJustificativaQuantidade();
    // The trimmed memo has at least 15 characters, else the refusal with the given text.
    void verificaTamanho(const QString& curta);

    MapaCotacao& mapa_;
    const int k_;
    const Modo modo_;
    bool informouJustificativa_ = false;
};
