/*
 * Prints purchase orders, one group per order, from a query that the caller must have opened. The
 * constructor reads the company's settings, builds the bands and hooks their handlers. During
 * rendering the group header's handler opens the installments and writes the masked registration
 * numbers, the detail's opens the requests of the item, and the group footer's sets the total's
 * caption, the approval part and the conditions. The settings have to be read before the bands are
 * built, since captions and visibility depend on them. The handlers read the current row of the
 * order query, so nothing else may move it while rendering.
 */
#include "relatorio_ordem_compra.h"

#include "partes_relatorio.h"

#include "instrucoes.h"
#include "platform/report/box.h"
#include "platform/report/data_text.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/pdf_export.h"
#include "platform/report/sub_report.h"
#include "platform/report/system_data.h"
#include "platform/report/units.h"
#include "translation.h"

#include <algorithm>
#include <vector>

namespace {

constexpr qreal kMargem = 6.35;  // millimetres, every side
constexpr qreal kLinha = 14;     // one line of 8-point text
// The part after the semicolon is the form for negative amounts, which keeps their minus sign.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");

// The item columns, left to right: title, left edge, width, field, display format, right-aligned.
struct ColunaItem {
    const char* titulo;
    qreal x;
    qreal largura;
    // Null for the sequence number, which is the report's record counter and not a field.
    const char* campo;
    // Null leaves the value in its default display.
    const char* formato;
    // Applies to the values only; the column titles are centred.
    bool direita;
};

// The same table drives the titles in criaCabecalho and the values in criaDetalhe, which keeps the
// two aligned. The last column ends at 660 + 85 = 745, so a wider column has to take its room from
// the others.
const ColunaItem kColunas[] = {
    {QT_TRANSLATE_NOOP("Cotacao", "SEQ."), 0, 26, nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("Cotacao", "QTDE"), 28, 52, "QUANTIDADE", ",0.###", true},
    {QT_TRANSLATE_NOOP("Cotacao", "UND"), 84, 26, "UNIDADE_MEDIDA", nullptr, false},
    {QT_TRANSLATE_NOOP("Cotacao", "COD. INTERNO"), 110, 72, "CODIGO_MATERIAL", nullptr, true},
    {QT_TRANSLATE_NOOP("Cotacao", "PRODUTO"), 188, 180, "MATERIAL", nullptr, false},
    {QT_TRANSLATE_NOOP("Cotacao", "MARCA"), 370, 68, "MARCA", nullptr, false},
    {QT_TRANSLATE_NOOP("Cotacao", "VALOR UNITÁRIO"), 440, 88, "VALOR_UNITARIO", "#,0.00000", true},
    {QT_TRANSLATE_NOOP("Cotacao", "ICMS"), 530, 34, "PERCENTUAL_ICMS", ",0.##", true},
    {QT_TRANSLATE_NOOP("Cotacao", "IPI"), 566, 30, "PERCENTUAL_IPI", ",0.##", true},
    {QT_TRANSLATE_NOOP("Cotacao", "ST"), 598, 60, "VALOR_ICMS_ST", "#,0.00;-#,0.00", true},
    {QT_TRANSLATE_NOOP("Cotacao", "TOTAL"), 660, 85, "VALOR", "#,0.00;-#,0.00", true},
};

// One line of text, bold by default for captions; labels that carry a value pass false.
report::Label& rotulo(report::Band& band, const QString& texto, qreal x, qreal y, qreal largura, bool negrito = true)
{
    report::Label& label = band.addLabel(texto, QRectF(x, y, largura, kLinha));
    label.setBold(negrito);
    return label;
}

// Giving a format also right-aligns the text, as suits amounts. A date gets its format afterwards
// through setDisplayFormat, as DATA_EMISSAO does, and so keeps the default alignment.
report::DataText& campo(report::Band& band, const char* nome, qreal x, qreal y, qreal largura, const QString& formato = {})
{
    report::DataText& texto = band.addDataText(QLatin1String(nome), QRectF(x, y, largura, kLinha));
    if (!formato.isEmpty()) {
        texto.setDisplayFormat(formato);
        texto.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    return texto;
}

// A caption and its value on one line.
report::DataText& par(report::Band& band, const QString& texto, const char* nome, qreal x, qreal y, qreal larguraRotulo,
                      qreal largura)
{
    rotulo(band, texto, x, y, larguraRotulo);
    // largura covers caption and value together: x 130, caption 80 and a total of 410 put the
    // value at 210 with 330 left, in line with the company's name.
    return campo(band, nome, x + larguraRotulo, y, largura - larguraRotulo);
}

}  // namespace

// Lays the characters of digitos over a mask and stops when they run out. Only the part before the
// first semicolon is the pattern: each 0 or 9 in it takes one character, and other signs are
// copied. With the mask 00.000-000 and the input 12345 the result is 12.345. Empty input gives
// empty text, so no bare separators print, and characters beyond the mask's places are dropped.
QString AplicaMascara(const QString& digitos, const QString& mascara)
{
    if (digitos.isEmpty())
        return {};
    const QString desenho = mascara.section(QLatin1Char(';'), 0, 0);
    QString texto;
    int i = 0;
    for (const QChar c : desenho) {
        if (c == QLatin1Char('0') || c == QLatin1Char('9')) {
            if (i >= digitos.size())
                break;
            texto += digitos.at(i++);
        } else if (i < digitos.size()) {
            texto += c;
        }
    }
    return texto;
}

RelatorioOrdemCompra::RelatorioOrdemCompra(db::Query& dados, const std::optional<QImage>& logotipo, bool espanhol)
    : dados_(dados), espanhol_(espanhol)
{
    Q_Parcelas.setSql(SqlCotacao(QStringLiteral("enviar_ordem/parcelas")));
    Q_Solicitacoes.setSql(SqlCotacao(QStringLiteral("enviar_ordem/solicitacoes")));
    Q_Condicoes.setSql(SqlCotacao(QStringLiteral("enviar_ordem/condicoes")));
    const auto configuracao = InstrucaoCotacao(QStringLiteral("enviar_ordem/configuracao"));
    configuracao->open();
    // These settings steer the layout built below: whether the requests print, which they do
    // unless the country code is 5860, which caption the EMPENHO field gets, and the mask for both
    // CNPJ labels.
    imprimeSolicitacoes_ = configuracao->fieldByName(QStringLiteral("codigo_pais_empresa")).asFloat() != 5860;
    contaContabil_ = configuracao->fieldByName(QStringLiteral("plano_contas_unificado")).asFloat() == 1;
    mascaraCnpj_ = configuracao->fieldByName(QStringLiteral("mascara_cnpj")).asString();

    setDataSource(&dados_);
    setMargins(QMarginsF(kMargem, kMargem, kMargem, kMargem));
    report::Group& ordem = addGroup(QStringLiteral("SEQUENCIAL_ORDEM_COMPRA"));
    // Each order begins on its own page. A group ends when the sequential number changes, so the
    // items of one order have to come together in the query.
    ordem.setStartsNewPage(true);
    // The header keeps the area left of 130 free at the top for the logo, which is 120 by 64;
    // without a logo the texts stay where they are.
    criaCabecalho(ordem.header());
    if (logotipo)
        ordem.header().addImage(*logotipo, QRectF(0, 0, 120, 64));
    criaDetalhe(detail());
    criaRodapeGrupo(ordem.footer());
    criaRodapePagina(pageFooter());
}

// The company's lines end at 84, the rule is at 90, the supplier's box starts at 96, the terms at
// 180, the installments at 224, the delivery data at 258 and the item titles at 320. From the
// supplier's box on, each block is placed from the one above, so extending one moves the rest
// down.
void RelatorioOrdemCompra::criaCabecalho(report::Band& band)
{
    const qreal w = pageWidth();
    // Runs before the header prints, so that the masked numbers and the installments are those of
    // the order about to print.
    band.beforePrint = [this](report::Band&) { abreDaOrdem(); };

    rotulo(band, Cotacao::tr("Faturar para:"), 130, 0, 80);
    campo(band, "EMPRESA", 210, 0, 330).setBold(true);
    par(band, Cotacao::tr("Endereço:"), "EMP_ENDERECO", 130, kLinha, 80, 410);
    par(band, Cotacao::tr("Município:"), "EMP_MUNICIPIO", 130, 2 * kLinha, 80, 410);
    par(band, Cotacao::tr("Fone/Fax:"), "EMP_FONE_FAX", 130, 3 * kLinha, 80, 410);
    rotulo(band, espanhol_ ? Cotacao::tr("CNPJ:") : Cotacao::tr("CNPJ / I.E."), 130, 4 * kLinha, 80);
    // A label and not a bound field, because abreDaOrdem applies the mask and, outside the Spanish
    // form, appends the I.E.
    cnpjEmpresa_ = &rotulo(band, QString(), 210, 4 * kLinha, 330, false);
    rotulo(band, Cotacao::tr("Moeda:"), 130, 5 * kLinha, 80);
    campo(band, "DESCRICAO_MOEDA", 210, 5 * kLinha, 330);
    par(band, Cotacao::tr("Emissão:"), "DATA_EMISSAO", w - 200, 0, 80, 200).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    rotulo(band, Cotacao::tr("Ordem de Compra Nº"), w - 200, kLinha, 200);
    report::DataText& numero = campo(band, "ORDEM_COMPRA", w - 200, 2 * kLinha, 200);
    numero.setBold(true);
    numero.setFontSize(12);
    band.addLine(QLineF(0, 90, w, 90));

    constexpr qreal fornecedor = 96;
    const qreal meio = 420;
    band.addBox(QRectF(0, fornecedor, w, 5 * kLinha + 8));
    par(band, Cotacao::tr("Fornecedor:"), "FORNECEDOR", 4, fornecedor + 4, 76, meio - 8);
    par(band, Cotacao::tr("Endereço:"), "FOR_ENDERECO", 4, fornecedor + 4 + kLinha, 76, meio - 8);
    rotulo(band, Cotacao::tr("CNPJ:"), 4, fornecedor + 4 + 2 * kLinha, 76);
    cnpjFornecedor_ = &rotulo(band, QString(), 80, fornecedor + 4 + 2 * kLinha, meio - 84, false);
    par(band, Cotacao::tr("Cidade:"), "FOR_CIDADE", 4, fornecedor + 4 + 3 * kLinha, 76, meio - 8);
    par(band, Cotacao::tr("Vendedor(a):"), "NOME_VENDEDOR", 4, fornecedor + 4 + 4 * kLinha, 76, meio - 8);
    par(band, Cotacao::tr("Fone:"), "FOR_FONE", meio, fornecedor + 4, 50, w - meio - 4);
    // The Spanish form shows neither I.E. nor postal code for the supplier. No label is created
    // for ieFornecedor_ then, which is why abreDaOrdem tests the pointer before writing.
    if (!espanhol_) {
        rotulo(band, Cotacao::tr("I.E.:"), meio, fornecedor + 4 + kLinha, 50);
        ieFornecedor_ = &rotulo(band, QString(), meio + 50, fornecedor + 4 + kLinha, w - meio - 54, false);
        par(band, Cotacao::tr("Cep:"), "FOR_CEP", meio, fornecedor + 4 + 2 * kLinha, 50, w - meio - 4);
    }
    par(band, Cotacao::tr("Fax:"), "FOR_FAX", meio, fornecedor + 4 + 3 * kLinha, 50, w - meio - 4);
    par(band, Cotacao::tr("E-Mail:"), "E_MAIL_FORNECEDOR", meio, fornecedor + 4 + 4 * kLinha, 50, w - meio - 4);

    constexpr qreal termos = fornecedor + 5 * kLinha + 14;
    par(band, Cotacao::tr("Frete:"), "TIPO_FRETE", 0, termos, 110, meio);
    par(band, Cotacao::tr("Prazo de Entrega:"), "PREVISAO", 0, termos + kLinha, 110, meio);
    par(band, Cotacao::tr("Processo de Compra:"), "PROCESSO", meio, termos, 120, w - meio);
    rotulo(band, Cotacao::tr("Condições de Pagamento:"), 0, termos + 2 * kLinha, 140);
    report::DataText& condicao = band.addDataText(QStringLiteral("CONDICAO_PAGAMENTO"), QRectF(140, termos + 2 * kLinha, w - 140, kLinha));
    // The payment condition can be longer than a line, so it wraps and its frame may grow.
    condicao.setWordWrap(true);
    condicao.setStretch(true);

    // The installments, under the condition.
    const qreal parcelas = termos + 3 * kLinha + 2;
    report::SubReport& lista = band.addSubReport(QRectF(140, parcelas, 260, 2 * kLinha));
    lista.setDataSource(&Q_Parcelas);
    // The caption and the field of this column are kept as members because abreDaOrdem switches
    // them between due dates and days.
    tituloParcela_ = &rotulo(lista.header(), QString(), 0, 0, 120);
    rotulo(lista.header(), Cotacao::tr("Valor Parcela"), 130, 0, 110).setAlignment(Qt::AlignRight | Qt::AlignTop);
    lista.header().setHeight(kLinha);
    campoParcela_ = &lista.detail().addDataText(QStringLiteral("DATA_VENCIMENTO"), QRectF(0, 0, 120, kLinha));
    campo(lista.detail(), "VALOR_PARCELA", 130, 0, 110, kValor);
    lista.detail().setHeight(kLinha);

    const qreal local = parcelas + 2 * kLinha + 6;
    par(band, Cotacao::tr("Local Entrega:"), "DESCRICAO_LOCAL", 0, local, 110, meio);
    par(band, Cotacao::tr("Endereço Entrega:"), "ENDERECO_ENTREGA", 0, local + kLinha, 110, meio);
    par(band, Cotacao::tr("Bairro Entrega:"), "BAIRRO_ENTREGA", 0, local + 2 * kLinha, 110, meio);
    par(band, Cotacao::tr("Estado Entrega:"), "UF_ENTREGA", meio, local, 110, w - meio);
    par(band, Cotacao::tr("Município Entrega:"), "CIDADE_ENTREGA", meio, local + kLinha, 110, w - meio);
    par(band, Cotacao::tr("Cep Entrega:"), "CEP_ENTREGA", meio, local + 2 * kLinha, 110, w - meio);
    rotulo(band, Cotacao::tr("Observação:"), 0, local + 3 * kLinha, 110);
    report::DataText& observacao = band.addDataText(QStringLiteral("OBSERVACAO"), QRectF(110, local + 3 * kLinha, w - 110, kLinha));
    observacao.setWordWrap(true);
    observacao.setStretch(true);

    const qreal titulos = local + 4 * kLinha + 6;
    band.addBox(QRectF(0, titulos, w, kLinha + 4));
    for (const ColunaItem& c : kColunas)
    {
        report::Label& titulo = rotulo(band, Cotacao::tr(c.titulo), c.x, titulos + 2, c.largura);
        titulo.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        titulo.setFontSize(7);
    }
    band.setHeight(titulos + kLinha + 8);
}

void RelatorioOrdemCompra::criaDetalhe(report::Band& band)
{
    const qreal w = pageWidth();
    // Runs for each item, so the nested list below holds the requests of that item alone.
    band.beforePrint = [this](report::Band&) { abreDoItem(); };
    // The record counter fills the first column of kColunas; the loop skips that entry because it
    // names no field.
    band.addSystemData(report::SystemData::Kind::RecordNumber, QRectF(kColunas[0].x, 0, kColunas[0].largura, kLinha))
        .setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (const ColunaItem& c : kColunas) {
        if (!c.campo)
            continue;
        report::DataText& texto = band.addDataText(QLatin1String(c.campo), QRectF(c.x, 0, c.largura, kLinha));
        if (c.formato)
            texto.setDisplayFormat(QLatin1String(c.formato));
        if (c.direita)
            texto.setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The product's description may wrap and grow, while the other columns stay on one line.
        if (QLatin1String(c.campo) == QLatin1String("MATERIAL")) {
            texto.setWordWrap(true);
            texto.setStretch(true);
        }
    }

    // The requests the item buys.
    report::SubReport& solicitacoes = band.addSubReport(QRectF(32, kLinha + 2, w - 32, 0));
    solicitacoes.setDataSource(&Q_Solicitacoes);
    report::Band& linha = solicitacoes.detail();
    // The list is indented by 32, so its texts are laid out in the width that remains.
    const qreal l = w - 32;
    par(linha, Cotacao::tr("Solicitação:"), "SOLICITACAO", 0, 0, 70, 180);
    par(linha, Cotacao::tr("Quantidade:"), "QUANTIDADE", 180, 0, 70, 250).setAlignment(Qt::AlignLeft | Qt::AlignTop);
    par(linha, Cotacao::tr("Solicitante:"), "NOME_SOLICITANTE", 330, 0, 70, l - 330);
    par(linha, Cotacao::tr("Obj. Custo:"), "OBJETO", 0, kLinha, 70, 330);
    // The field is the same in both cases; only its caption depends on the setting.
    par(linha, contaContabil_ ? Cotacao::tr("Conta Contábil:") : Cotacao::tr("Empenho:"), "EMPENHO", 330, kLinha, 90, l - 330);
    report::Label& aprovadoPor = rotulo(linha, Cotacao::tr("Aprovado Eletronicamente por:"), 0, 2 * kLinha, 170);
    report::DataText& aprovador = campo(linha, "APROV_ELETRONICAMENTE_POR", 170, 2 * kLinha, l - 170);
    report::Label& observacao = rotulo(linha, Cotacao::tr("Observação:"), 0, 3 * kLinha, 70);
    report::DataText& texto = linha.addDataText(QStringLiteral("OBSERVACAO"), QRectF(70, 3 * kLinha, l - 70, kLinha));
    texto.setWordWrap(true);
    texto.setStretch(true);
    // Fits the row to what it holds: two lines as a minimum, three with an approver, four with a
    // remark, which gives 30, 44 or 58 units. A remark without an approver still takes four lines,
    // because its place on the fourth line is fixed.
    linha.beforePrint = [this, &aprovadoPor, &aprovador, &observacao, &texto](report::Band& b) {
        const bool aprovado = !Q_Solicitacoes.fieldByName(QStringLiteral("APROV_ELETRONICAMENTE_POR")).asString().isEmpty();
        const bool observado = !Q_Solicitacoes.fieldByName(QStringLiteral("OBSERVACAO")).asString().trimmed().isEmpty();
        aprovadoPor.setVisible(aprovado);
        aprovador.setVisible(aprovado);
        observacao.setVisible(observado);
        texto.setVisible(observado);
        b.setHeight((observado ? 4 : aprovado ? 3 : 2) * kLinha + 2);
    };
    linha.setHeight(4 * kLinha + 2);
    // Goes together with abreDoItem, which leaves the query unopened under the same setting.
    solicitacoes.setVisible(imprimeSolicitacoes_);
    band.setHeight(kLinha + 4);
}

// Totals stand on the right, approval or signatures on the left, and the conditions box below
// both. The seven totals start at 6 and end at 104, the order's total stands at 106 and the box
// starts at 140. The heights set here fit one line of conditions; the handler adjusts them to the
// real text.
void RelatorioOrdemCompra::criaRodapeGrupo(report::Band& band)
{
    const qreal w = pageWidth();
    band.addLine(QLineF(0, 2, w, 2));
    // Caption and field of each total. A new entry also moves the order's total and the conditions
    // box down, since both are placed from y.
    const struct {
        const char* titulo;
        const char* campo;
    } totais[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "Sub Total:"), "TOTAL_ITEM"}, {QT_TRANSLATE_NOOP("Cotacao", "Frete:"), "FRETE"},
        {QT_TRANSLATE_NOOP("Cotacao", "ICMS:"), "TOTAL_ICMS"},      {QT_TRANSLATE_NOOP("Cotacao", "IPI:"), "TOTAL_IPI"},
        {QT_TRANSLATE_NOOP("Cotacao", "ST:"), "TOTAL_ST"},          {QT_TRANSLATE_NOOP("Cotacao", "Descontos:"), "VALOR_DESCONTO"},
        {QT_TRANSLATE_NOOP("Cotacao", "Acréscimos:"), "VALOR_ACRESCIMO"},
    };
    qreal y = 6;
    for (const auto& total : totais) {
        rotulo(band, Cotacao::tr(total.titulo), w - 240, y, 110).setAlignment(Qt::AlignRight | Qt::AlignTop);
        campo(band, total.campo, w - 120, y, 120, kValor);
        y += kLinha;
    }
    // Left empty because the caption names the currency, which the handler reads from the order.
    tituloTotal_ = &rotulo(band, QString(), w - 240, y + 2, 110);
    tituloTotal_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    campo(band, "VALOR_TOTAL_ORDEM", w - 120, y + 2, 120, kValor).setBold(true);

    // The approval: who approved it on line, or lines to sign.
    report::Label& aprovada = rotulo(band, Cotacao::tr("Ordem de Compra Aprovada Eletronicamente por: "), 0, 6, 260);
    report::DataText& aprovadores = band.addDataText(QStringLiteral("USUARIO_APROVACAO"), QRectF(0, 6 + kLinha, w - 260, 2 * kLinha));
    aprovadores.setWordWrap(true);
    report::Label& comprador = rotulo(band, Cotacao::tr("Comprador(a):"), 0, 6 + 3 * kLinha, 90);
    report::DataText& nomeComprador = campo(band, "FANTASIA", 90, 6 + 3 * kLinha, w - 350);
    // Collected so that the handler can switch the whole signature part at once; the pointers are
    // of the base type because labels and lines are mixed.
    std::vector<report::Element*> assinaturas;
    const qreal linhaAssinatura = 6 + 5 * kLinha;
    const char* titulos[] = {QT_TRANSLATE_NOOP("Cotacao", "Data"), QT_TRANSLATE_NOOP("Cotacao", "Gerente"),
                             QT_TRANSLATE_NOOP("Cotacao", "Aprovação")};
    for (int i = 0; i < 3; ++i) {
        const qreal x = i * 160;
        // The first place is for the date and gets slashes to write between, one line above the
        // rule.
        if (i == 0)
            assinaturas.push_back(&rotulo(band, QStringLiteral("       /       /           "), x, linhaAssinatura - kLinha, 150, false));
        assinaturas.push_back(&band.addLine(QLineF(x, linhaAssinatura, x + 150, linhaAssinatura)));
        assinaturas.push_back(&rotulo(band, Cotacao::tr(titulos[i]), x, linhaAssinatura + 2, 150, false));
    }

    const qreal caixa = y + 2 * kLinha + 8;
    report::Box& moldura = band.addBox(QRectF(0, caixa, w, 2 * kLinha + 8));
    rotulo(band, Cotacao::tr("LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"), 4, caixa + 4, w - 8)
        .setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    condicoes_ = &rotulo(band, QString(), 4, caixa + 4 + kLinha, w - 8, false);
    condicoes_->setWordWrap(true);
    band.setHeight(caixa + 2 * kLinha + 12);

    // The elements belong to the band and are captured by reference, while assinaturas and caixa
    // are locals and are copied, since the handler is used after this method has returned.
    band.beforePrint = [this, &aprovada, &aprovadores, &comprador, &nomeComprador, &moldura, assinaturas, caixa](report::Band& rodape) {
        const QString moeda = dados_.fieldByName(QStringLiteral("DESCRICAO_MOEDA")).asString();
        // The currency's description is compared as exact text; one that is neither of the two
        // gets the caption without a currency.
        tituloTotal_->setText(moeda == QLatin1String("DOLAR")     ? Cotacao::tr("Total USD:")
                              : moeda == QLatin1String("GUARANI") ? Cotacao::tr("Total GS:")
                                                                  : Cotacao::tr("Total:"));
        // The approval texts and the signature lines exclude each other: a filled
        // USUARIO_APROVACAO shows the former and hides the latter.
        const bool eletronica = !dados_.fieldByName(QStringLiteral("USUARIO_APROVACAO")).asString().isEmpty();
        for (report::Element* e : {static_cast<report::Element*>(&aprovada), static_cast<report::Element*>(&aprovadores),
                                   static_cast<report::Element*>(&comprador), static_cast<report::Element*>(&nomeComprador)})
            e->setVisible(eletronica);
        for (report::Element* e : assinaturas)
            e->setVisible(!eletronica);
        // The conditions are those of the report's first order.
        if (condicoesLidas_)
            return;
        // The steps above are repeated for each order, those below run once; the label and the
        // frame then keep what the first order gave them.
        condicoesLidas_ = true;
        Q_Condicoes.close();
        Q_Condicoes.paramByName(QStringLiteral("codigo_empresa")).setValue(dados_.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        Q_Condicoes.paramByName(QStringLiteral("ano_ordem_compra")).setValue(dados_.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value());
        Q_Condicoes.paramByName(QStringLiteral("numero_ordem_compra")).setValue(dados_.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
        Q_Condicoes.open();
        QStringList linhas;
        // The first row decides which conditions print: only rows with the same ESPECIAL value are
        // kept, so rows with 1, 1 and 0 print two conditions. The order in which the query returns
        // them therefore matters.
        const double especiais = Q_Condicoes.isEmpty() ? 0 : Q_Condicoes.fieldByName(QStringLiteral("ESPECIAL")).asFloat();
        for (Q_Condicoes.first(); !Q_Condicoes.eof(); Q_Condicoes.next())
            if (Q_Condicoes.fieldByName(QStringLiteral("ESPECIAL")).asFloat() == especiais)
                linhas << Q_Condicoes.fieldByName(QStringLiteral("CONDICAO")).asString();
        condicoes_->setText(linhas.join(QLatin1Char('\n')));
        // The box holds every condition, a long one on two lines.
        int altura = 0;
        // Estimates the wrapped height as one line plus another for each full 120 characters: 119
        // characters count as one line, 250 as three.
        for (const QString& linha : linhas)
            altura += 1 + static_cast<int>(linha.size()) / 120;
        // Without conditions the box still keeps room for one line.
        altura = std::max(altura, 1);
        QRectF texto = condicoes_->geometry();
        texto.setHeight(altura * kLinha);
        condicoes_->setGeometry(texto);
        QRectF borda = moldura.geometry();
        // One line more than the text, for the heading above it. Three lines of conditions give a
        // frame of 4 * 14 + 8 = 64 and a band height of 140 + 64 + 4 = 208.
        borda.setHeight((altura + 1) * kLinha + 8);
        moldura.setGeometry(borda);
        rodape.setHeight(caixa + borda.height() + 4);
    };
}

void RelatorioOrdemCompra::criaRodapePagina(report::Band& band) { RodapeDocumento(band, pageWidth()); }

// Sets what the header shows beyond plain fields, reading the order query's current row.
void RelatorioOrdemCompra::abreDaOrdem()
{
    const auto valor = [this](const char* nome) { return dados_.fieldByName(QLatin1String(nome)).value(); };
    const QString mascaraIe = QStringLiteral("000.000.000.000;0;");
    const QString cnpj = AplicaMascara(dados_.fieldByName(QStringLiteral("EMP_CNPJ")).asString(), mascaraCnpj_);
    // The Spanish form prints the masked number alone; otherwise the I.E. follows after a slash,
    // under the matching caption chosen in criaCabecalho.
    cnpjEmpresa_->setText(espanhol_ ? cnpj
                                    : cnpj + QStringLiteral(" / ") + AplicaMascara(dados_.fieldByName(QStringLiteral("EMP_IE")).asString(), mascaraIe));
    cnpjFornecedor_->setText(AplicaMascara(dados_.fieldByName(QStringLiteral("FOR_CGC")).asString(), mascaraCnpj_));
    if (ieFornecedor_)
        ieFornecedor_->setText(AplicaMascara(dados_.fieldByName(QStringLiteral("FOR_INSCRICAO_ESTADUAL")).asString(), mascaraIe));
    // The installments are looked up by purchase process and supplier, not by the order's number.
    Q_Parcelas.close();
    Q_Parcelas.paramByName(QStringLiteral("ano_processo")).setValue(valor("ANO_PROCESSO"));
    Q_Parcelas.paramByName(QStringLiteral("numero_processo")).setValue(valor("NUMERO_PROCESSO"));
    Q_Parcelas.paramByName(QStringLiteral("codigo_fornecedor")).setValue(valor("CODIGO_FORNECEDOR"));
    Q_Parcelas.open();
    // Due dates or days, as the company prints them.
    const bool datas = dados_.fieldByName(QStringLiteral("IMPRIME_PRAZO_PGTO_OC")).asString() == QLatin1String("D");
    tituloParcela_->setText(datas ? Cotacao::tr("Data Vencimento") : Cotacao::tr("Dias Vencimento"));
    // Field and format have to change together, as a date format does not suit a count of days.
    // Both are set on each call because the previous order may have used the other kind.
    campoParcela_->setFieldName(datas ? QStringLiteral("DATA_VENCIMENTO") : QStringLiteral("DIAS"));
    campoParcela_->setDisplayFormat(datas ? QStringLiteral("dd/mm/yyyy") : QString());
}

// Closes the query before giving it the new item, so that the next open fetches that item's
// requests. When the requests do not print, it returns at once and spares a query per item.
void RelatorioOrdemCompra::abreDoItem()
{
    if (!imprimeSolicitacoes_)
        return;
    Q_Solicitacoes.close();
    Q_Solicitacoes.paramByName(QStringLiteral("id_item_compra")).setValue(dados_.fieldByName(QStringLiteral("ID_ITEM_COMPRA")).value());
    Q_Solicitacoes.open();
}

// Rendering runs the handlers above and with them the dependent queries, so the order query has to
// be open by then. A second call on the same object reuses the conditions already read.
void RelatorioOrdemCompra::gravaPdf(const QString& caminho) { report::exportPdf(render(), caminho); }
