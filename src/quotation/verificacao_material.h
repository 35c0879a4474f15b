#pragma once

#include <vector>

class MapaCotacao;

// The checks a material row of the map passes before it is stored, in order: tax types, purchase
// units, food-safety consistency, offered quantities (justified or put back), contract prices
// (put back), the recalculation of the row, and no winners yet. A refusal shows its message and
// ends the save quietly (platform::SilentAbort), the row staying in edit.
class VerificacaoMaterial {
public:
    explicit VerificacaoMaterial(MapaCotacao& materiais) : materiais_(materiais) {}

    void executa();
    // Positions whose offered quantity equals the requested one again: the write-back clears
    // their quantity justification.
    const std::vector<int>& justificativasLimpas() const { return justificativasLimpas_; }

private:
    void tiposImposto();
    void unidades();
    void rastreabilidade();
    void quantidades();
    void precosContrato();
    void vencedores();

    MapaCotacao& materiais_;
    std::vector<int> justificativasLimpas_;
};
