#pragma once

#include "relatorio_default.h"

// The report frame of the newer screens: the system's name at the foot starts with a blank.
class TF_Relatorio_Default5 : public TF_Relatorio_Default {
public:
    TF_Relatorio_Default5() : TF_Relatorio_Default(QStringLiteral(" KOLMO - Sistemas Corporativos")) {}
};
