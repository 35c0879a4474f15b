/*
 * Lays out the proposal form as report bands over the rows of DadosProposta. The constructor binds
 * the query, groups the rows by supplier name and builds each band once, placing labels and field
 * texts at fixed positions; the field values are filled in when the report is rendered. Only the
 * material line changes from row to row: its beforePrint callback shows or hides the observations
 * and sets the height. The query is held by pointer, so it must outlive the report.
 */
#include "proposta_cotacao.h"

#include "instrucoes.h"
#include "partes_relatorio.h"
#include "platform/db/query.h"
#include "platform/report/box.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/pdf_export.h"
#include "platform/report/system_data.h"
#include "platform/report/units.h"
#include "translation.h"

namespace {

constexpr qreal kMargem = 6.35;  // millimetres, every side
constexpr qreal kLinha = 14;     // one line of 8-point text

// The line of a material without observations, and the observations' memo under it.
const qreal kAlturaDetalhe = report::inches(0.3125);
// The starting height of the memo, which may stretch beyond it for a long text.
const qreal kAlturaObservacao = report::inches(0.2815);

// The columns of the materials, left to right: title (one or two lines), left edge, width, and
// whether the supplier fills it in (an empty box).
struct ColunaProposta {
    // Untranslated source text; criaCabecalho passes it through Cotacao::tr.
    const char* titulo;
    const char* titulo2;
    qreal x;
    qreal largura;
    bool preenchida;
};

// The columns touch: each left edge is the previous edge plus its width, as in 28 + 250 = 278, and
// the last ends at 676 + 69 = 745. Widening one means moving all those to its right. criaDetalhe
// takes the first five by index, so their order matters there too.
const ColunaProposta kColunas[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "SEQ"), nullptr, 0, 28, false},
    {QT_TRANSLATE_NOOP("Cotacao", "PRODUTO"), nullptr, 28, 250, false},
    {QT_TRANSLATE_NOOP("Cotacao", "QTDE"), nullptr, 278, 56, false},
    {QT_TRANSLATE_NOOP("Cotacao", "UND"), nullptr, 334, 34, false},
    {QT_TRANSLATE_NOOP("Cotacao", "CÓDIGO"), QT_TRANSLATE_NOOP("Cotacao", "INTERNO"), 368, 54, false},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR"), QT_TRANSLATE_NOOP("Cotacao", "UNITÁRIO"), 422, 62, true},
    {QT_TRANSLATE_NOOP("Cotacao", "IMPOSTO"), nullptr, 484, 50, true},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR"), QT_TRANSLATE_NOOP("Cotacao", "TOTAL"), 534, 66, true},
    {QT_TRANSLATE_NOOP("Cotacao", "MARCA"), nullptr, 600, 76, true},
    {QT_TRANSLATE_NOOP("Cotacao", "PRAZO"), QT_TRANSLATE_NOOP("Cotacao", "ENTREGA"), 676, 69, true},
};

report::Label& rotulo(report::Band& band, const QString& texto, qreal x, qreal y, qreal largura, bool negrito = true)
{
    report::Label& label = band.addLabel(texto, QRectF(x, y, largura, kLinha));
    label.setBold(negrito);
    return label;
}

// Binds by field name, so a name missing from the query's columns is not noticed when compiling.
report::DataText& campo(report::Band& band, const char* nome, qreal x, qreal y, qreal largura)
{
    return band.addDataText(QLatin1String(nome), QRectF(x, y, largura, kLinha));
}

// A caption and its value on one line.
void par(report::Band& band, const QString& texto, const char* nome, qreal x, qreal y, qreal larguraRotulo, qreal largura)
{
    // The width passed in covers caption and value together: 370 with a caption of 66 leaves 304
    // for the value.
    rotulo(band, texto, x, y, larguraRotulo);
    campo(band, nome, x + larguraRotulo, y, largura - larguraRotulo);
}

}  // namespace

// The caller owns the opened query and must keep it alive for as long as a report built on it is
// in use.
std::unique_ptr<db::Query> DadosProposta(double idCotacaoCompraFornecedor)
{
    auto dados = InstrucaoCotacao(QStringLiteral("convite/proposta"));
    dados->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(idCotacaoCompraFornecedor);
    dados->open();
    return dados;
}

RelatorioProposta::RelatorioProposta(db::Query& dados)
{
    setDataSource(&dados);
    // Set before the bands are built: the builders read pageWidth() once and fix their positions
    // from it, so later margins would not move what they placed.
    setMargins(QMarginsF(kMargem, kMargem, kMargem, kMargem));
    // The group's header and footer frame the materials of one supplier, and a change of name
    // begins the next form on a new page.
    report::Group& fornecedor = addGroup(QStringLiteral("NOME_FORNECEDOR"));
    fornecedor.setStartsNewPage(true);
    criaCabecalho(fornecedor.header());
    criaDetalhe(detail());
    criaRodapeGrupo(fornecedor.footer());
    criaRodapePagina(pageFooter());
}

void RelatorioProposta::criaCabecalho(report::Band& band)
{
    const qreal w = pageWidth();
    LogotipoDaEmpresa(band, QRectF(0, 0, 120, 64));

    // The company block starts at 130, clear of the logo, which is 120 wide.
    report::DataText& empresa = campo(band, "RAZAO_SOCIAL_EMPRESA", 130, 0, w - 130);
    empresa.setBold(true);
    empresa.setFontSize(11);
    par(band, Cotacao::tr("Endereço:"), "ENDERECO_EMPRESA", 130, 20, 66, 370);
    par(band, Cotacao::tr("Município:"), "MUNICIPIO_EMPRESA", 130, 34, 66, 370);
    par(band, Cotacao::tr("Fone/Fax:"), "FONE_FAX_EMPRESA", 130, 48, 66, 370);
    par(band, Cotacao::tr("CNPJ / I.E:"), "CNPJ_IE_EMPRESA", 130, 62, 66, 370);
    rotulo(band, Cotacao::tr("Processo Compra:"), w - 230, 20, 100);
    report::DataText& processo = campo(band, "NUMERO_PROCESSO", w - 130, 20, 130);
    processo.setBold(true);
    band.addLine(QLineF(0, 82, w, 82));

    rotulo(band, Cotacao::tr("Solicitamos proposta para fornecimento de materiais abaixo relacionados."), 0, 88, w);
    rotulo(band, Cotacao::tr("Obs: Devolver sua proposta neste mesmo impresso."), 0, 102, w, false);

    constexpr qreal topo = 122;
    // Six lines of 14 plus 4 above and below give a height of 92, so the box runs from 122 to 214.
    // Another line in the block needs the factor 6 raised here and in `titulos` below.
    band.addBox(QRectF(0, topo, w, 6 * kLinha + 8));
    const qreal meio = 380;
    par(band, Cotacao::tr("Fornecedor:"), "NOME_FORNECEDOR", 4, topo + 4, 76, w - 8);
    par(band, Cotacao::tr("Endereço:"), "ENDERECO", 4, topo + 4 + kLinha, 76, w - 8);
    par(band, Cotacao::tr("CNPJ:"), "CGC", 4, topo + 4 + 2 * kLinha, 76, meio - 8);
    par(band, Cotacao::tr("Inscr. Estadual:"), "INSCRICAO_ESTADUAL", meio, topo + 4 + 2 * kLinha, 90, w - meio - 4);
    par(band, Cotacao::tr("Cidade:"), "CIDADE", 4, topo + 4 + 3 * kLinha, 76, meio - 8);
    par(band, Cotacao::tr("Vendedor(a):"), "NOME_VENDEDOR", meio, topo + 4 + 3 * kLinha, 90, w - meio - 4);
    par(band, Cotacao::tr("Fone:"), "FONE", 4, topo + 4 + 4 * kLinha, 76, meio - 8);
    par(band, Cotacao::tr("Fax:"), "FAX", meio, topo + 4 + 4 * kLinha, 90, w - meio - 4);
    par(band, Cotacao::tr("e-mail:"), "E_MAIL_COMPRADOR", 4, topo + 4 + 5 * kLinha, 76, meio - 8);
    rotulo(band, Cotacao::tr("Data Entrega:"), meio, topo + 4 + 5 * kLinha, 90);
    campo(band, "DATA_ENTREGA", meio + 90, topo + 4 + 5 * kLinha, 100).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));

    // Works out to 122 + 84 + 16 = 222, which leaves a gap of 8 under the supplier's box.
    const qreal titulos = topo + 6 * kLinha + 16;
    band.addBox(QRectF(0, titulos, w, 2 * kLinha + 4));
    for (const ColunaProposta& c : kColunas) {
        // A title of one line drops by half a line, to 231 instead of 224, so that it sits midway
        // in the box made for two.
        const qreal y = c.titulo2 ? titulos + 2 : titulos + 2 + kLinha / 2;
        rotulo(band, Cotacao::tr(c.titulo), c.x, y, c.largura).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (c.titulo2)
            rotulo(band, Cotacao::tr(c.titulo2), c.x, y + kLinha, c.largura).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    // The title box ends at 254 and the band at 256, so the first material follows closely under
    // the titles.
    band.setHeight(titulos + 2 * kLinha + 6);
}

void RelatorioProposta::criaDetalhe(report::Band& band)
{
    // Centres the single text line in the height of a material without observations.
    const qreal y = (kAlturaDetalhe - kLinha) / 2;
    band.addSystemData(report::SystemData::Kind::RecordNumber, QRectF(kColunas[0].x, y, kColunas[0].largura - 4, kLinha))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    campo(band, "NOME_PRODUTO", kColunas[1].x + 4, y, kColunas[1].largura - 6);
    report::DataText& quantidade = campo(band, "QUANTIDADE_COMPRA", kColunas[2].x, y, kColunas[2].largura - 4);
    quantidade.setDisplayFormat(QStringLiteral(",0.###"));
    quantidade.setAlignment(Qt::AlignRight | Qt::AlignTop);
    campo(band, "UNIDADE_COMPRA", kColunas[3].x, y, kColunas[3].largura).setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    campo(band, "CODIGO_MATERIAL", kColunas[4].x, y, kColunas[4].largura - 4).setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The empty boxes are inset by 2 at each side and 3 at top and bottom, so that neighbouring
    // boxes and rows do not touch.
    for (const ColunaProposta& c : kColunas)
        if (c.preenchida)
            band.addBox(QRectF(c.x + 2, 3, c.largura - 4, kAlturaDetalhe - 6));

    // Caption and memo are placed from kAlturaDetalhe down, below the band's normal height, and
    // get room only when beforePrint enlarges the band.
    report::Label& observacao = rotulo(band, Cotacao::tr("Observação:"), kColunas[1].x + 4, kAlturaDetalhe, 70);
    report::DataText& observacoes = band.addDataText(QStringLiteral("OBSERVACAO"),
                                                     QRectF(kColunas[1].x + 76, kAlturaDetalhe, pageWidth() - kColunas[1].x - 76,
                                                            kAlturaObservacao));
    observacoes.setWordWrap(true);
    // Lets a text longer than the starting height grow downwards instead of being cut.
    observacoes.setStretch(true);
    band.setHeight(kAlturaDetalhe);
    // Runs before each row is printed, long after this method has returned. The captured
    // references lead to the items added to the band, not to local objects, so they are still
    // valid then.
    band.beforePrint = [this, &observacao, &observacoes](report::Band& b) {
        // A text of nothing but spaces counts as no observation.
        const bool temObservacao = !dataSource()->fieldByName(QStringLiteral("OBSERVACAO")).asString().trimmed().isEmpty();
        observacao.setVisible(temObservacao);
        observacoes.setVisible(temObservacao);
        // Set on both branches, since the height left by the previous row would otherwise carry
        // over to this one.
        b.setHeight(temObservacao ? kAlturaDetalhe + kAlturaObservacao : kAlturaDetalhe);
    };
}

void RelatorioProposta::criaRodapeGrupo(report::Band& band)
{
    const qreal w = pageWidth();
    band.addLine(QLineF(0, 2, w, 2));
    par(band, Cotacao::tr("Local de Entrega:"), "DESCRICAO_LOCAL", 0, 8, 100, w);
    par(band, Cotacao::tr("OBS:"), "DESCRICAO_PROCESSO", 0, 8 + kLinha, 100, w);

    // Works out to 8 + 28 + 8 = 44, below the two lines above.
    constexpr qreal topo = 8 + 2 * kLinha + 8;
    band.addBox(QRectF(0, topo, w, 5 * kLinha + 8));
    rotulo(band, Cotacao::tr("Condições de Fornecimentos:"), 4, topo + 4, 300);
    const qreal meio = 380;
    rotulo(band, Cotacao::tr("Pagamento:"), 4, topo + 4 + kLinha, 100);
    // The freight choices are plain text with brackets to mark by hand; no field is bound to them.
    rotulo(band, Cotacao::tr("Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar"), meio,
           topo + 4 + kLinha, w - meio - 4, false);
    rotulo(band, Cotacao::tr("Entrega Local:"), 4, topo + 4 + 2 * kLinha, 100);
    rotulo(band, Cotacao::tr("Frete:"), meio, topo + 4 + 2 * kLinha, 100);
    rotulo(band, Cotacao::tr("Valor Total:"), 4, topo + 4 + 3 * kLinha, 100);
    rotulo(band, Cotacao::tr("Prazo Entrega:"), meio, topo + 4 + 3 * kLinha, 100);

    // Works out to 44 + 70 + 14 = 128; the terms box ends at 122, which leaves 6 between them.
    const qreal entrega = topo + 5 * kLinha + 14;
    campo(band, "ENDERECO_ENTREGA", 0, entrega, w);
    campo(band, "INSCRICAO_ENTREGA", 0, entrega + kLinha, w);
    band.setHeight(entrega + 2 * kLinha + 4);
}

void RelatorioProposta::criaRodapePagina(report::Band& band) { RodapeDocumento(band, pageWidth()); }

void RelatorioProposta::gravaPdf(const QString& caminho) { report::exportPdf(render(), caminho); }
