/*
 * Lays out a printed list of credits band by band. The constructor connects the credit query and
 * builds the page header, the supplier and currency groups with their detail row, the summary and
 * the page footer; apart from the logo, which is fetched when the header prints, the layout is
 * fixed from then on. Column titles, detail rows, group totals and summary rows share the same x
 * constants, so moving a column means changing its constant and checking its neighbours.
 */
#include "relatorio_creditos.h"

#include "platform/report/data_text.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/sub_report.h"
#include "platform/report/units.h"
#include "routines/rotinas.h"
#include "translation.h"

namespace {

constexpr qreal kLinha = 16;
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");

// Columns of the detail: date, document, identification, value, pending, situation.
constexpr qreal kData = 0, kDocumento = 80, kIdentificacao = 170, kValor = 400, kPendente = 500, kSituacao = 610;
// Shared by both amount columns: the value runs from 400 to 495 and the pending amount from 500 to
// 595, which leaves 15 units before the situation column at 610.
constexpr qreal kLarguraValor = 95;

}  // namespace

RelatorioCreditos::RelatorioCreditos(db::Query& creditos, db::Query& resumo, const QString& periodo, const QString& situacao)
{
    // The report receives the address of a query that belongs to the caller, so creditos, like
    // resumo further on, has to stay alive until printing ends.
    setDataSource(&creditos);
    montaCabecalho(periodo, situacao);
    montaGrupos();
    montaResumo(resumo);
    montaRodape();
}

void RelatorioCreditos::montaCabecalho(const QString& periodo, const QString& situacao)
{
    report::Band& band = pageHeader();
    const qreal w = pageWidth();
    band.setHeight(70);
    logotipo_ = &band.addImage(QImage(), QRectF(0, 0, 120, 60));
    // Fetches the image when the band prints, not at construction. The callback captures this,
    // which is why the image's pointer is kept in a member.
    band.beforePrint = [this](report::Band&) {
        // Read once per report; a company without a logo leaves the place empty.
        if (logotipoCarregado_)
            return;
        // Set before the read, so that a missing logo or a read that throws is not tried again
        // when the header prints on the next page.
        logotipoCarregado_ = true;
        if (const std::optional<QImage> logotipo = LogotipoEmpresa())
            logotipo_->setImage(*logotipo);
    };
    auto& titulo = band.addLabel(Creditos::tr("Identificação Crédito Fornecedor"), QRectF(130, 0, w - 130, 22));
    titulo.setBold(true);
    titulo.setFontSize(12);
    band.addLabel(Creditos::tr("Período: ") + periodo, QRectF(130, 26, w - 130, kLinha));
    band.addLabel(situacao, QRectF(130, 44, w - 130, kLinha));
    band.addLine(QLineF(0, 66, w, 66));
}

void RelatorioCreditos::montaGrupos()
{
    const qreal w = pageWidth();
    report::Group& fornecedor = addGroup(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    report::Band& cabecalho = fornecedor.header();
    // 2 * 16 + 8 gives 40: the supplier's line occupies 4 to 20 and the column titles 22 to 38,
    // with 2 units left below.
    cabecalho.setHeight(2 * kLinha + 8);
    cabecalho.addLabel(Creditos::tr("Fornecedor:"), QRectF(0, 4, 70, kLinha)).setBold(true);
    cabecalho.addDataText(QStringLiteral("CODIGO_FORNECEDOR"), QRectF(72, 4, 50, kLinha)).setBold(true);
    cabecalho.addDataText(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QRectF(124, 4, w - 124, kLinha)).setBold(true);
    // Text, x, width and whether the title is right-aligned like the figures under it.
    // QT_TRANSLATE_NOOP merely marks the text for lupdate; the translation happens in the loop
    // below, in the language active when the report is built.
    const std::tuple<const char*, qreal, qreal, bool> titulos[] = {
        {QT_TRANSLATE_NOOP("Creditos", "Data"), kData, 75, false},
        {QT_TRANSLATE_NOOP("Creditos", "Documento"), kDocumento, 85, false},
        {QT_TRANSLATE_NOOP("Creditos", "Identificação"), kIdentificacao, 220, false},
        {QT_TRANSLATE_NOOP("Creditos", "Valor"), kValor, kLarguraValor, true},
        {QT_TRANSLATE_NOOP("Creditos", "Pendente"), kPendente, kLarguraValor, true},
        {QT_TRANSLATE_NOOP("Creditos", "Situação"), kSituacao, 90, false}};
    for (const auto& [texto, x, largura, direita] : titulos) {
        auto& label = cabecalho.addLabel(Creditos::tr(texto), QRectF(x, kLinha + 6, largura, kLinha));
        label.setBold(true);
        if (direita)
            label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    report::Band& linha = detail();
    linha.setHeight(kLinha);
    linha.addDataText(QStringLiteral("DATA"), QRectF(kData, 0, 75, kLinha)).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    linha.addDataText(QStringLiteral("DOCUMENTO"), QRectF(kDocumento, 0, 85, kLinha));
    linha.addDataText(QStringLiteral("DATA_USUARIO_IDENTIFICACAO"), QRectF(kIdentificacao, 0, 220, kLinha));
    for (const auto& [campo, x] : {std::pair{"VALOR", kValor}, std::pair{"VALOR_PENDENTE", kPendente}}) {
        auto& valor = linha.addDataText(QLatin1String(campo), QRectF(x, 0, kLarguraValor, kLinha));
        valor.setDisplayFormat(kFormatoValor);
        valor.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    linha.addDataText(QStringLiteral("SITUACAO"), QRectF(kSituacao, 0, 90, kLinha));

    report::Group& moeda = addGroup(QStringLiteral("CODIGO_INDICE"));
    report::Band& rodape = moeda.footer();
    rodape.setHeight(kLinha + 6);
    // Spans both amount columns, from 400 to 595, as the rule above the totals.
    rodape.addLine(QLineF(kValor, 1, kPendente + kLarguraValor, 1));
    // Occupies 340 to 395, so the currency symbol ends 5 units before the total it belongs to.
    rodape.addDataText(QStringLiteral("CIFRA_INDICE"), QRectF(kValor - 60, 3, 55, kLinha))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (const auto& [campo, x] : {std::pair{"VALOR", kValor}, std::pair{"VALOR_PENDENTE", kPendente}}) {
        auto& soma = rodape.addCalculation(report::Calculation::Function::Sum, QLatin1String(campo),
                                           QRectF(x, 3, kLarguraValor, kLinha));
        // Restarts the sum with each currency group; a running sum would mix amounts of different
        // currencies.
        soma.setResetGroup(&moeda);
        soma.setDisplayFormat(kFormatoValor);
        soma.setAlignment(Qt::AlignRight | Qt::AlignTop);
        soma.setBold(true);
    }
}

void RelatorioCreditos::montaResumo(db::Query& resumo)
{
    report::Band& band = summary();
    band.setHeight(kLinha + 12);
    band.addLine(QLineF(0, 2, pageWidth(), 2));
    band.addLabel(Creditos::tr("Total"), QRectF(0, 6, 80, kLinha)).setBold(true);
    report::SubReport& porMoeda = band.addSubReport(QRectF(0, 6 + kLinha, pageWidth(), kLinha));
    // The closing totals are read from resumo, one row per currency, instead of being summed here,
    // since a single sum over the credits would add different currencies together.
    porMoeda.setDataSource(&resumo);
    report::Band& linha = porMoeda.detail();
    linha.setHeight(kLinha);
    linha.addDataText(QStringLiteral("CIFRA_INDICE"), QRectF(kValor - 60, 0, 55, kLinha)).setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (const auto& [campo, x] : {std::pair{"VALOR", kValor}, std::pair{"VALOR_PENDENTE", kPendente}}) {
        auto& valor = linha.addDataText(QLatin1String(campo), QRectF(x, 0, kLarguraValor, kLinha));
        valor.setDisplayFormat(kFormatoValor);
        valor.setAlignment(Qt::AlignRight | Qt::AlignTop);
        valor.setBold(true);
    }
}

void RelatorioCreditos::montaRodape()
{
    report::Band& band = pageFooter();
    const qreal w = pageWidth();
    band.setHeight(kLinha + 6);
    band.addLine(QLineF(0, 0, w, 0));
    band.addLabel(QStringLiteral("Kolmo - Sistemas Corporativos - RB"), QRectF(0, 4, 250, kLinha));
    // The right-hand pieces are measured back from the page width: this label covers w - 300 to w
    // - 250, the print time w - 248 to w - 128, the page label w - 110 to w - 80 and the number
    // the rest.
    band.addLabel(Creditos::tr("Emissão:"), QRectF(w - 300, 4, 50, kLinha));
    band.addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(w - 248, 4, 120, kLinha))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy h:nn"));
    band.addLabel(Creditos::tr("Pag.:"), QRectF(w - 110, 4, 30, kLinha));
    band.addSystemData(report::SystemData::Kind::PageNumber, QRectF(w - 80, 4, 80, kLinha)).setAlignment(Qt::AlignRight | Qt::AlignTop);
}
