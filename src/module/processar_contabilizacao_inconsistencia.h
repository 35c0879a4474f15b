#pragma once

#include "framework/single_form5.h"
#include "platform/report/report.h"

#include <QPrinter>
#include <memory>

namespace db { class Query; }
namespace report { class Label; }
namespace ui { class DbGrid; }

// The accounting inconsistencies an on-line accounting step found, listed and printable.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Prints Relatorio on Impressora.
    void B_ImprimeClick();
    // Puts the company and the period into the report's header.
    void RelatorioBeforePrint();

    std::unique_ptr<db::Query> Q_Inconsistencia;
    ui::DbGrid* G_Inconsistencia;
    QToolButton* B_Imprime;
    report::Report Relatorio;
    report::Label* pplbEmpresa;
    report::Label* pplbPeriodo;
    // Where "&Imprime" prints: the workstation's default printer.
    QPrinter Impressora;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

protected:
    void retranslate() override;

private:
    void montaGrade();
    void montaRelatorio();
};
