#pragma once

#include "framework/single_form5.h"

#include <memory>

namespace db { class Query; }

// The accounting inconsistencies an on-line accounting step found, listed and printable.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    void B_ImprimeClick();

    std::unique_ptr<db::Query> Q_Inconsistencia;
    QToolButton* B_Imprime;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

protected:
    void retranslate() override;
};
