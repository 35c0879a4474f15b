#pragma once

class ConsultaMateriais;

// The checks a material row of the map passes before it is stored, in order: tax types, purchase
// units, food-safety consistency, offered quantities (justified or put back), contract prices
// (put back), the recalculation of the row, and no winners yet. A refusal shows its message and
// ends the save quietly (platform::SilentAbort), the row staying in edit.
class VerificacaoMaterial {
public:
    explicit VerificacaoMaterial(ConsultaMateriais& materiais) : materiais_(materiais) {}

    void executa();

private:
    void tiposImposto();
    void unidades();
    void rastreabilidade();
    void quantidades();
    void precosContrato();
    void vencedores();

    ConsultaMateriais& materiais_;
};
