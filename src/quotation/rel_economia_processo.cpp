/*
 * Reports, material by material, how the awarded value compares with the quotations, the ideal
 * value and the last purchase, in figures and in bars. The constructor opens the materials query
 * and builds the bands; criaDetalhe creates one set of bars and records it in barras_, and
 * dimensionaBarras resizes that same set before each material is printed. The totals at the end do
 * not come from adding up the rows here but from LeEconomiaProcesso. Each material has its own
 * scale, so bar lengths compare within a material and not between two of them.
 */
#include "rel_economia_processo.h"

#include "instrucoes.h"
#include "platform/display_format.h"
#include "platform/report/band.h"
#include "platform/report/box.h"
#include "platform/report/data_text.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/pdf_export.h"
#include "translation.h"

#include <algorithm>

namespace {

constexpr qreal kMargem = 6.35;  // millimetres, every side
constexpr qreal kLinha = 14;     // one line of 8-point text
constexpr qreal kBarra = 11;     // the height of one bar
// The part after the semicolon formats negative values. The tables repeat this pattern as plain
// literals, so a change here must be made there too, or the totals will differ from their columns.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

// The material line's columns: title in one or two lines, left edge, width, field, display format.
struct ColunaMaterial {
    const char* titulo;
    const char* titulo2;
    qreal x;
    qreal largura;
    const char* campo;
    // Null marks a text column, which stays left-aligned; with a format, both the title and the
    // value are aligned right.
    const char* formato;
};

// criaResumo finds the column for each total by its field name, so renaming a field here without
// changing it there drops that total silently.
const ColunaMaterial kColunas[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "MATERIAL"), nullptr, 0, 205, "NOME_MATERIAL", nullptr},
    {QT_TRANSLATE_NOOP("Cotacao", "UND"), nullptr, 207, 28, "CODIGO_UNIDADE_MEDIDA", nullptr},
    {QT_TRANSLATE_NOOP("Cotacao", "QTDE"), nullptr, 237, 50, "QUANTIDADE_ADJUDICADA", ",0.###"},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR"), QT_TRANSLATE_NOOP("Cotacao", "ADJUDICADO"), 291, 90, "VALOR_ADJUDICADO", "#,0.00;-#,0.00"},
    {QT_TRANSLATE_NOOP("Cotacao", "MAIOR"), QT_TRANSLATE_NOOP("Cotacao", "COTAÇÃO"), 383, 90, "MAIOR_COTACAO", "#,0.00;-#,0.00"},
    {QT_TRANSLATE_NOOP("Cotacao", "MÉDIA DAS"), QT_TRANSLATE_NOOP("Cotacao", "COTAÇÕES"), 475, 90, "MEDIA_COTACAO", "#,0.00;-#,0.00"},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR"), QT_TRANSLATE_NOOP("Cotacao", "IDEAL"), 567, 85, "VALOR_IDEAL", "#,0.00;-#,0.00"},
    {QT_TRANSLATE_NOOP("Cotacao", "ÚLTIMA"), QT_TRANSLATE_NOOP("Cotacao", "COMPRA"), 654, 90, "VALOR_ULTIMA_COMPRA", "#,0.00;-#,0.00"},
};

// The bars of a material, top to bottom: caption, field, the field of the saving against it.
struct DefinicaoBarra {
    const char* titulo;
    const char* campo;
    // Null for a bar that shows no saving.
    const char* economia;
};

const DefinicaoBarra kBarras[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "Maior cotação"), "MAIOR_COTACAO", "ECONOMIA_MAIOR_COTACAO"},
    {QT_TRANSLATE_NOOP("Cotacao", "Média das cotações"), "MEDIA_COTACAO", "ECONOMIA_MEDIA_COTACAO"},
    {QT_TRANSLATE_NOOP("Cotacao", "Última compra"), "VALOR_ULTIMA_COMPRA", "ECONOMIA_ULTIMA_COMPRA"},
    {QT_TRANSLATE_NOOP("Cotacao", "Valor ideal"), "VALOR_IDEAL", nullptr},
    {QT_TRANSLATE_NOOP("Cotacao", "Adjudicado"), "VALOR_ADJUDICADO", nullptr},
};

constexpr qreal kBarraX = 130;
// The full length, given to the largest value of the material.
constexpr qreal kBarraLargura = 400;

// A single pixel is enough, because the image is stretched to the size of the bar.
QImage cor(QColor c)
{
    QImage imagem(1, 1, QImage::Format_RGB32);
    imagem.fill(c);
    return imagem;
}

report::Label& rotulo(report::Band& band, const QString& texto, const QRectF& onde, bool negrito = false)
{
    report::Label& label = band.addLabel(texto, onde);
    label.setBold(negrito);
    return label;
}

report::DataText& campo(report::Band& band, const char* nome, const QRectF& onde, const char* formato)
{
    report::DataText& texto = band.addDataText(QLatin1String(nome), onde);
    if (formato) {
        texto.setDisplayFormat(QLatin1String(formato));
        texto.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    return texto;
}

QString valor(double v) { return platform::formatFloat(kValor, v); }

}  // namespace

RelEconomiaProcesso::RelEconomiaProcesso(double anoProcesso, double numeroProcesso)
{
    // Opened before the bands are built, with the process given as two number parameters, year and
    // number.
    Q_Materiais.setSql(SqlCotacao(QStringLiteral("economia/materiais")));
    Q_Materiais.paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    Q_Materiais.paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    Q_Materiais.open();
    setDataSource(&Q_Materiais);
    setMargins(QMarginsF(kMargem, kMargem, kMargem, kMargem));
    criaCabecalho(pageHeader(), anoProcesso, numeroProcesso);
    criaDetalhe(detail());
    // The result may be empty, in which case criaResumo prints a notice instead of totals.
    criaResumo(summary(), LeEconomiaProcesso(anoProcesso, numeroProcesso));
}

void RelEconomiaProcesso::gravaPdf(const QString& caminho) { report::exportPdf(render(), caminho); }

void RelEconomiaProcesso::criaCabecalho(report::Band& band, double anoProcesso, double numeroProcesso)
{
    const qreal w = pageWidth();
    report::Label& titulo = rotulo(band, Cotacao::tr("Economia do Processo"), QRectF(0, 0, w, 20), true);
    titulo.setFontSize(12);
    rotulo(band, Cotacao::tr("Processo Compra:"), QRectF(0, 24, 110, kLinha), true);
    // Format 'f' with 0 decimals writes the whole number, as in 2024/15; the default format would
    // turn large numbers into exponent notation.
    rotulo(band, QString::number(anoProcesso, 'f', 0) + QLatin1Char('/') + QString::number(numeroProcesso, 'f', 0),
           QRectF(110, 24, 200, kLinha));
    rotulo(band, Cotacao::tr("Valores na moeda da empresa"), QRectF(w - 250, 24, 250, kLinha))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    constexpr qreal y = 44;
    for (const ColunaMaterial& c : kColunas) {
        const auto titulo = [&](const char* texto, qreal topo) {
            report::Label& l = rotulo(band, Cotacao::tr(texto), QRectF(c.x, topo, c.largura, kLinha), true);
            if (c.formato)
                l.setAlignment(Qt::AlignRight | Qt::AlignTop);
        };
        // A title of one line goes on the lower line, at 58, so that every title rests just above
        // the rule at 74.
        if (c.titulo2)
            titulo(c.titulo, y);
        titulo(c.titulo2 ? c.titulo2 : c.titulo, y + kLinha);
    }
    band.addLine(QLineF(0, y + 2 * kLinha + 2, w, y + 2 * kLinha + 2));
    band.setHeight(y + 2 * kLinha + 6);
}

void RelEconomiaProcesso::criaDetalhe(report::Band& band)
{
    for (const ColunaMaterial& c : kColunas)
        campo(band, c.campo, QRectF(c.x, 2, c.largura, kLinha), c.formato);
    // The bars start at 18, under the line of figures, and follow each other every 14 (11 of bar
    // and 3 of gap). Five of them bring y to 88 and the band's height to 94.
    qreal y = kLinha + 4;
    for (const DefinicaoBarra& b : kBarras) {
        rotulo(band, Cotacao::tr(b.titulo), QRectF(12, y - 1, kBarraX - 16, kLinha));
        report::Box& moldura = band.addBox(QRectF(kBarraX, y, kBarraLargura, kBarra));
        moldura.setWidth(0.5);
        // Picks the darker colour for the awarded value by comparing the field name, which must
        // match the one in kBarras.
        const bool adjudicado = QLatin1String(b.campo) == QLatin1String("VALOR_ADJUDICADO");
        // Starts with the same rectangle as its frame; the real length is set for each material in
        // dimensionaBarras.
        report::Image& preenchimento = band.addImage(cor(adjudicado ? QColor(40, 90, 160) : QColor(150, 170, 200)),
                                                     QRectF(kBarraX, y, kBarraLargura, kBarra));
        preenchimento.setFit(report::Image::Fit::Stretch);
        campo(band, b.campo, QRectF(kBarraX + kBarraLargura + 4, y - 1, 85, kLinha), "#,0.00;-#,0.00");
        report::Label* economia = nullptr;
        if (b.economia) {
            economia = &rotulo(band, Cotacao::tr("economia"), QRectF(kBarraX + kBarraLargura + 95, y - 1, 50, kLinha));
            campo(band, b.economia, QRectF(kBarraX + kBarraLargura + 140, y - 1, 70, kLinha), "#,0.00;-#,0.00");
        }
        // Keeps pointers to items in the band so that the callback can reach them; `economia` is
        // null for bars without a saving.
        barras_.push_back({b.campo, economia, &moldura, &preenchimento});
        y += kBarra + 3;
    }
    band.addLine(QLineF(0, y + 3, pageWidth(), y + 3)).setWidth(0.5);
    band.setHeight(y + 6);
    // The callback holds `this`, so the report object must stay in place while it is rendered.
    band.beforePrint = [this](report::Band&) { dimensionaBarras(); };
}

void RelEconomiaProcesso::dimensionaBarras()
{
    // Starting from 0 means that negative values never set the scale.
    double maior = 0;
    for (const Barra& b : barras_)
        maior = std::max(maior, Q_Materiais.fieldByName(QLatin1String(b.campo)).asFloat());
    for (const Barra& b : barras_) {
        const db::Field& f = Q_Materiais.fieldByName(QLatin1String(b.campo));
        // With a null field, or no value above zero in the material, the bar gets no length.
        const double v = f.isNull() || maior <= 0 ? 0 : f.asFloat();
        // The frame keeps its full size, so each fill is measured from it afresh and not from the
        // previous material's length.
        const QRectF quadro = b.moldura->geometry();
        // A null value hides the frame as well, while a zero leaves an empty frame: no figure and
        // a figure of zero look different.
        b.moldura->setVisible(!f.isNull());
        if (b.economia)
            b.economia->setVisible(!f.isNull());
        b.preenchimento->setVisible(v > 0);
        // With a largest value of 200, a value of 150 gives 400 * 150 / 200 = 300. The lower bound
        // of 1e-9 keeps the division from being by zero when `maior` is 0.
        b.preenchimento->setGeometry(QRectF(quadro.topLeft(), QSizeF(kBarraLargura * v / std::max(maior, 1e-9), quadro.height())));
    }
}

void RelEconomiaProcesso::criaResumo(report::Band& band, const std::optional<EconomiaProcesso>& economia)
{
    const qreal w = pageWidth();
    if (!economia) {
        rotulo(band, Cotacao::tr("O processo ainda não tem vencedor."), QRectF(0, 6, w, kLinha), true);
        band.setHeight(kLinha + 12);
        return;
    }
    rotulo(band, Cotacao::tr("Total do processo"), QRectF(0, 6, 300, kLinha), true);
    // Tied to the columns by field name, so the order here does not matter.
    const std::pair<const char*, std::optional<double>> totais[] = {
        {"VALOR_ADJUDICADO", economia->valorAdjudicado}, {"MAIOR_COTACAO", economia->maiorCotacao},
        {"MEDIA_COTACAO", economia->mediaCotacao},       {"VALOR_IDEAL", economia->valorIdeal},
        {"VALOR_ULTIMA_COMPRA", economia->valorUltimaCompra},
    };
    // Puts each total under its own column; one without a value leaves the place blank.
    for (const auto& [nome, total] : totais)
        for (const ColunaMaterial& c : kColunas)
            if (QLatin1String(c.campo) == QLatin1String(nome) && total)
                rotulo(band, valor(*total), QRectF(c.x, 6, c.largura, kLinha), true).setAlignment(Qt::AlignRight | Qt::AlignTop);
    rotulo(band, TextoEconomia(*economia), QRectF(0, 6 + kLinha + 4, w, kLinha));
    band.setHeight(2 * kLinha + 16);
}
