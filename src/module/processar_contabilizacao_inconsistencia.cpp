#include "processar_contabilizacao_inconsistencia.h"

#include "framework/translation.h"
#include "platform/db/query.h"
#include "platform/display_format.h"
#include "platform/gui/action_guard.h"
#include "rotinas.h"

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(std::make_unique<db::Query>())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Panel_ToolBar->addDivider();
    B_Imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), QString(), QString(), QStyle::SP_DialogSaveButton);
    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick));

    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from kolmo_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral("order by i.data,"),
                              QStringLiteral("         i.especie")});

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    const QString hoje = platform::formatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(tf("Inconsistências Contábeis"));
    B_Imprime->setText(tf("&Imprime"));
    B_Imprime->setToolTip(tf("Imprimir o relatório"));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {}
