/*
 * Shows the rows of the accounting inconsistency table in a grid and prints them as a report. Grid
 * and report share one query, Q_Inconsistencia, whose SQL is set here but which is not opened
 * here: the code that creates the form opens it before showing the form. Printing first copies the
 * company and period texts into the report's header labels, then renders the report and sends it
 * to the printer.
 */
#include "processar_contabilizacao_inconsistencia.h"

#include "framework/report_rendering.h"
#include "framework/translation.h"
#include "platform/db/query.h"
#include "platform/display_format.h"
#include "platform/gui/action_guard.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/printing.h"
#include "platform/report/system_data.h"
#include "platform/widgets/db_grid.h"
#include "routines/rotinas.h"

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(std::make_unique<db::Query>())
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Panel_ToolBar->addDivider();
    // Created without texts; retranslate() supplies them at the end of the constructor and again
    // whenever it runs.
    B_Imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), QString(), QString(), QStyle::SP_DialogSaveButton);
    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick));

    // The grid shows descricao, cut to 250 characters, while the report prints the full
    // descricao_erro that i.* brings along.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from kolmo_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral("order by i.data,"),
                              QStringLiteral("         i.especie")});
    // Both builders take the raw pointer of Q_Inconsistencia, which therefore has to exist
    // already; the initializer list creates it.
    montaGrade();
    montaRelatorio();

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    // The server's clock, not the workstation's, gives the day. The period is that single day,
    // written on both sides of " a ".
    const QString hoje = platform::formatDateTime(QStringLiteral("dd/mm/yyyy"), DataHoraServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    // The base constructor cannot reach this class's override, so the texts are set here, after
    // the button exists. The qualified name states which version runs, as virtual dispatch goes no
    // further down during construction.
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
}

// Defined here because deleting the query needs the complete db::Query type, which the header only
// declares.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    // The title and the print button follow this method; grid and report captions take their
    // language when montaGrade and montaRelatorio run.
    TF_Single_Form5::retranslate();
    setWindowTitle(Framework::tr("Inconsistências Contábeis"));
    B_Imprime->setText(Framework::tr("&Imprime"));
    B_Imprime->setToolTip(Framework::tr("Imprimir o relatório"));
}

void TF_ProcessarContabilizacaoInconsistencia::montaGrade()
{
    G_Inconsistencia = new ui::DbGrid(Panel_Client);
    G_Inconsistencia->setObjectName(QStringLiteral("G_Inconsistencia"));
    G_Inconsistencia->setQuery(Q_Inconsistencia.get());
    G_Inconsistencia->setReadOnly(true);
    // Only the first column passes a footer, which counts the rows; the others keep the default.
    const auto coluna = [](const QString& caption, const QString& field, int width, ui::FooterSummary footer = {}) {
        ui::GridColumn column;
        column.caption = caption;
        column.fieldName = field;
        column.width = width;
        column.footer = std::move(footer);
        return column;
    };
    G_Inconsistencia->addColumn(coluna(Framework::tr("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 60,
                                       {ui::FooterSummary::Count, QStringLiteral("Total:,0")}));
    G_Inconsistencia->addColumn(coluna(Framework::tr("Data"), QStringLiteral("DATA"), 120));
    G_Inconsistencia->addColumn(coluna(Framework::tr("Chave"), QStringLiteral("CHAVE"), 120));
    G_Inconsistencia->addColumn(coluna(Framework::tr("Espécie"), QStringLiteral("ESPECIE"), 80));
    G_Inconsistencia->addColumn(coluna(Framework::tr("Documento"), QStringLiteral("DOCUMENTO"), 100));
    G_Inconsistencia->addColumn(coluna(Framework::tr("Descrição"), QStringLiteral("DESCRICAO"), 400));
    G_Inconsistencia->setFooterVisible(true);
    clientLayout()->addWidget(G_Inconsistencia);
    // The column widths add up to 880 (60 + 120 + 120 + 80 + 100 + 400), so a width of 900 holds
    // them with little to spare.
    resize(900, 450);
}

void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio()
{
    Relatorio.setDataSource(Q_Inconsistencia.get());
    const qreal largura = Relatorio.pageWidth();

    report::Band& cabecalho = Relatorio.pageHeader();
    cabecalho.setHeight(64);
    report::Label& titulo = cabecalho.addLabel(Framework::tr("Relação Inconsistências Contabilização"), QRectF(0, 0, largura, 22));
    titulo.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titulo.setBold(true);
    titulo.setFontSize(12);
    cabecalho.addLabel(Framework::tr("Empresa:"), QRectF(0, 28, 54, 14)).setBold(true);
    // The address is kept because the text is filled in later, by RelatorioBeforePrint. The value
    // starts at 60, six units after its caption ends, and runs to the right edge of the page.
    pplbEmpresa = &cabecalho.addLabel(QString(), QRectF(60, 28, largura - 60, 14));
    cabecalho.addLabel(Framework::tr("Período:"), QRectF(0, 44, 54, 14)).setBold(true);
    pplbPeriodo = &cabecalho.addLabel(QString(), QRectF(60, 44, largura - 60, 14));
    cabecalho.addLine(QLineF(0, 62, largura, 62));

    // Heads over their fields, left to right; the company code right-aligned, the description
    // wrapped over as many lines as it takes.
    struct Coluna {
        const char* caption;
        const char* field;
        qreal width;
        Qt::Alignment alignment;
        bool multiLine;
    };
    // Captions are only marked for translation here and translated in the loop below. The first
    // five widths add up to 570 and the last column takes the rest: a page 700 wide leaves it 130.
    // A wider fixed column must also raise the 570, or the last one runs past the page.
    const Coluna colunas[] = {{QT_TRANSLATE_NOOP("Framework", "Empresa"), "CODIGO_EMPRESA", 50, Qt::AlignRight, false},
                              {QT_TRANSLATE_NOOP("Framework", "Espécie"), "ESPECIE", 70, Qt::AlignLeft, false},
                              {QT_TRANSLATE_NOOP("Framework", "Documento"), "DOCUMENTO", 80, Qt::AlignLeft, false},
                              {QT_TRANSLATE_NOOP("Framework", "Descrição"), "DESCRICAO_ERRO", 270, Qt::AlignLeft, true},
                              {QT_TRANSLATE_NOOP("Framework", "Data"), "DATA", 100, Qt::AlignLeft, false},
                              {QT_TRANSLATE_NOOP("Framework", "Chave"), "CHAVE", largura - 570, Qt::AlignLeft, false}};
    Relatorio.columnHeader().setHeight(18);
    Relatorio.detail().setHeight(16);
    qreal left = 0;
    for (const Coluna& c : colunas) {
        // Heading and value share one rectangle, so they line up. It leaves 2 units free on each
        // side: the first column spans 2 to 48 and the second starts at 52.
        const QRectF area(left + 2, 0, c.width - 4, 14);
        report::Label& cabeca = Relatorio.columnHeader().addLabel(Framework::tr(c.caption), area);
        cabeca.setBold(true);
        cabeca.setAlignment(c.alignment);
        report::DataText& valor = Relatorio.detail().addDataText(QString::fromLatin1(c.field), area);
        valor.setAlignment(c.alignment);
        valor.setWordWrap(c.multiLine);
        valor.setStretch(c.multiLine);
        left += c.width;
    }

    report::Band& rodape = Relatorio.pageFooter();
    rodape.setHeight(20);
    rodape.addLine(QLineF(0, 0, largura, 0));
    rodape.addLabel(QStringLiteral("Kolmo - Sistemas Corporativos - RB"), QRectF(0, 4, 250, 14));
    // The right-hand items are placed back from the page's right edge: the date label starts 300
    // before it and the page number ends on it. The fixed text at the left ends at 250, so a page
    // narrower than 550 would make them overlap.
    rodape.addLabel(Framework::tr("Emissão:"), QRectF(largura - 300, 4, 46, 14));
    rodape.addSystemData(report::SystemData::Kind::PrintDate, QRectF(largura - 250, 4, 80, 14));
    rodape.addLabel(Framework::tr("Pag.:"), QRectF(largura - 90, 4, 30, 14));
    rodape.addSystemData(report::SystemData::Kind::PageNumber, QRectF(largura - 60, 4, 60, 14)).setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->setText(sEmpresaContabil);
    pplbPeriodo->setText(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The header labels must have their texts before the report is rendered on the next line.
    RelatorioBeforePrint();
    report::print(renderizaMantendoLinha(Relatorio), Impressora);
}
