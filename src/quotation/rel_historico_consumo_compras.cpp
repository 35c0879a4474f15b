/*
 * Builds and fills the purchase request sheet: the constructor loads the SQL texts and lays out
 * one detail band with two nested lists, and abreSolicitacoes then opens the main query for a
 * chosen set of requests. While printing, DetailBeforePrint runs for each request row, reopens the
 * four dependent queries for that row's material and writes the computed labels. Those labels are
 * created empty by the layout methods and kept as pointers, so the layout has to exist before
 * printing starts. The other values are bound to fields by name and come straight from their data
 * source.
 */
#include "rel_historico_consumo_compras.h"

#include "instrucoes.h"
#include "platform/display_format.h"
#include "platform/report/data_text.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/sub_report.h"
#include "routines/rotinas.h"
#include "translation.h"

namespace {

// The key of the session's key list that carries the chosen requests.
constexpr int kChaveSolicitacoes = 2073;
// Two decimals with thousands grouping, for the figures that are written as text instead of bound
// to a field.
const QString kFormatoValor = QStringLiteral("##,###,###,##0.00");
// Height of one text line and also the vertical step between lines, so a change shifts the whole
// detail band and both nested lists.
constexpr qreal kLinha = 15;

}  // namespace

// Only prepares the report: statements and layout are set here, and no query is opened before
// abreSolicitacoes.
TF_Rel_Historico_Consumo_Compras::TF_Rel_Historico_Consumo_Compras()
{
    QRLabel1->setText(Cotacao::tr("Solicitação de Compras"));
    Q_Relatorio.setSql(SqlCotacao(QStringLiteral("historico_consumo/relatorio")));
    Q_Mes.setSql(SqlCotacao(QStringLiteral("historico_consumo/meses")));
    Q_Dados.setSql(SqlCotacao(QStringLiteral("historico_consumo/dados")));
    Q_Ultima_Compra.setSql(SqlCotacao(QStringLiteral("historico_consumo/ultimas_compras")));
    Q_Ultimo_Pedido.setSql(SqlCotacao(QStringLiteral("historico_consumo/ultimos_pedidos")));
    setDataSource(&Q_Relatorio);
    constroiDetalhe();
}

// Places everything from top to bottom with a running y, so an added line pushes down whatever is
// created after it. With kLinha at 15 the figures row lands at 208, the purchases list at 229, the
// requests list at 289, and the band ends at 342.
void TF_Rel_Historico_Consumo_Compras::constroiDetalhe()
{
    report::Band& b = detail();
    const auto rotulo = [&b](const QString& texto, qreal x, qreal y, qreal largura) -> report::Label& {
        report::Label& l = b.addLabel(texto, QRectF(x, y, largura, kLinha));
        l.setBold(true);
        return l;
    };
    // Binds a text to a column of the main query; without a format the text keeps its default
    // display.
    const auto campo = [&b](const char* nome, qreal x, qreal y, qreal largura, const QString& formato = {}) -> report::DataText& {
        report::DataText& d = b.addDataText(QLatin1String(nome), QRectF(x, y, largura, kLinha));
        if (!formato.isEmpty())
            d.setDisplayFormat(formato);
        return d;
    };
    qreal y = 0;
    rotulo(Cotacao::tr("Empresa:"), 0, y, 55);
    campo("RAZAO_SOCIAL", 58, y, 440).setBold(true);
    rotulo(Cotacao::tr("Solicitação:"), 540, y, 70);
    // Created without text because year and number are two columns, which DetailBeforePrint joins.
    QRLabelSolicitacao = &b.addLabel(QString(), QRectF(612, y, 106, kLinha));
    QRLabelSolicitacao->setAlignment(Qt::AlignRight | Qt::AlignTop);
    y += kLinha;
    rotulo(Cotacao::tr("Data:"), 0, y, 55);
    campo("DATA", 58, y, 80, QStringLiteral("dd/mm/yyyy"));
    rotulo(Cotacao::tr("Data de Necessidade:"), 200, y, 120);
    campo("PREVISAO_ENTREGA", 322, y, 80, QStringLiteral("dd/mm/yyyy"));
    y += kLinha;
    rotulo(Cotacao::tr("Quantidade:"), 0, y, 65);
    campo("QUANTIDADE", 68, y, 90, QStringLiteral(",0.00")).setAlignment(Qt::AlignRight | Qt::AlignTop);
    campo("CODIGO_UNIDADE_MEDIDA", 164, y, 50);
    y += kLinha;
    rotulo(Cotacao::tr("Solicitante:"), 0, y, 65);
    campo("SOLICITANTE", 68, y, 450);
    y += kLinha;
    rotulo(Cotacao::tr("Material:"), 0, y, 55);
    campo("CODIGO_MATERIAL", 58, y, 60);
    // A fixed block of three 11-unit lines in 7-point type: a long material name wraps inside it,
    // and y then advances by the same 33 units plus a gap of 2.
    report::DataText& material = b.addDataText(QStringLiteral("MATERIAL"), QRectF(122, y, 596, 3 * 11));
    material.setFontSize(7);
    material.setWordWrap(true);
    y += 3 * 11 + 2;
    rotulo(Cotacao::tr("Família:"), 0, y, 55);
    campo("FAMILIA", 58, y, 280);
    rotulo(Cotacao::tr("Grupo:"), 350, y, 45);
    campo("GRUPO", 398, y, 320);
    y += kLinha;
    // QT_TRANSLATE_NOOP only marks the captions for the translation tools; Cotacao::tr looks them
    // up in the loop. The taxes sit 180 apart, so captions start at 0, 180, 360 and 540, each
    // value 82 to the right of its caption.
    const std::pair<const char*, const char*> impostos[] = {{QT_TRANSLATE_NOOP("Cotacao", "ICMS Entrada:"), "ICMS_ENTRADA"},
                                                            {QT_TRANSLATE_NOOP("Cotacao", "IPI Entrada:"), "IPI_ENTRADA"},
                                                            {QT_TRANSLATE_NOOP("Cotacao", "ICMS Saída:"), "ICMS_SAIDA"},
                                                            {QT_TRANSLATE_NOOP("Cotacao", "IPI Saída:"), "IPI_SAIDA"}};
    qreal x = 0;
    for (const auto& [titulo, nome] : impostos) {
        rotulo(Cotacao::tr(titulo), x, y, 80);
        campo(nome, x + 82, y, 50, QStringLiteral(",0.00"));
        x += 180;
    }
    y += kLinha;
    rotulo(Cotacao::tr("Observação:"), 0, y, 70);
    report::DataText& observacao = b.addDataText(QStringLiteral("OBSERVACAO"), QRectF(72, y, 646, 3 * 12));
    observacao.setWordWrap(true);
    y += 3 * 12 + 4;
    rotulo(Cotacao::tr("Consumo nos últimos 6 meses"), 0, y, 250);
    y += kLinha;
    // One label serves all months: DetailBeforePrint writes them as a single running text, with
    // room for two lines.
    QRMemoConsumo = &b.addLabel(QString(), QRectF(0, y, 718, 2 * 12));
    QRMemoConsumo->setWordWrap(true);
    y += 2 * 12 + 4;
    // Adds a caption and an empty value label 2 units after it, and returns the value label so
    // that DetailBeforePrint can fill it. For the minimum stock the caption spans 205 to 275 and
    // the value 277 to 367.
    const auto figura = [&](const char* titulo, qreal xRotulo, qreal largura) {
        rotulo(Cotacao::tr(titulo), xRotulo, y, largura);
        report::Label& valor = b.addLabel(QString(), QRectF(xRotulo + largura + 2, y, 90, kLinha));
        valor.setAlignment(Qt::AlignRight | Qt::AlignTop);
        return &valor;
    };
    QRLabelMedia = figura(QT_TRANSLATE_NOOP("Cotacao", "Média de Consumo:"), 0, 105);
    QRLabelMinimo = figura(QT_TRANSLATE_NOOP("Cotacao", "Est. Mínimo:"), 205, 70);
    QRLabelEstoque = figura(QT_TRANSLATE_NOOP("Cotacao", "Qtd Estoque:"), 375, 70);
    QRLabelLeadTime = figura(QT_TRANSLATE_NOOP("Cotacao", "Lead Time:"), 545, 65);
    y += kLinha + 6;
    constroiCompras(y);
    // These steps repeat the frame heights that constroiCompras and constroiPedidos give their
    // lists, four and three lines; a taller frame there needs a larger step here.
    y += 4 * kLinha;
    constroiPedidos(y);
    y += 3 * kLinha;
    b.addLine(QLineF(0, y + 4, 718, y + 4));
    b.setHeight(y + 8);
    b.beforePrint = [this](report::Band&) { DetailBeforePrint(); };
}

// Lays out the purchases list, two lines per purchase. Its rows come from Q_Ultima_Compra, which
// abreListas reopens for each request, so the list follows the material being printed.
void TF_Rel_Historico_Consumo_Compras::constroiCompras(qreal topo)
{
    report::SubReport& sub = detail().addSubReport(QRectF(0, topo, 718, 4 * kLinha));
    QRSubCompras = &sub;
    sub.setDataSource(&Q_Ultima_Compra);
    report::Band& cabecalho = sub.header();
    cabecalho.addLabel(Cotacao::tr("3 Últimas Compras"), QRectF(0, 0, 200, kLinha)).setBold(true);
    // Title, left edge, width, and whether the column is right-aligned. Edges and widths repeat
    // those of the first line of fields below, so a column has to be moved in both places.
    const std::tuple<const char*, qreal, qreal, bool> titulos[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "Data"), 0, 70, false},          {QT_TRANSLATE_NOOP("Cotacao", "CNPJ / CPF"), 72, 115, false},
        {QT_TRANSLATE_NOOP("Cotacao", "Fornecedor"), 190, 235, false}, {QT_TRANSLATE_NOOP("Cotacao", "Prev. Ent."), 430, 70, false},
        {QT_TRANSLATE_NOOP("Cotacao", "Qtd. Req."), 505, 90, true},    {QT_TRANSLATE_NOOP("Cotacao", "Valor"), 600, 118, true}};
    for (const auto& [titulo, x, largura, direita] : titulos) {
        report::Label& l = cabecalho.addLabel(Cotacao::tr(titulo), QRectF(x, kLinha, largura, kLinha));
        l.setBold(true);
        if (direita)
            l.setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    cabecalho.setHeight(2 * kLinha);
    report::Band& linha = sub.detail();
    const auto campo = [&linha](const char* nome, qreal x, qreal y, qreal largura, const QString& formato = {}) -> report::DataText& {
        report::DataText& d = linha.addDataText(QLatin1String(nome), QRectF(x, y, largura, kLinha));
        if (!formato.isEmpty())
            d.setDisplayFormat(formato);
        return d;
    };
    campo("DATA_ENTRADA", 0, 0, 70, QStringLiteral("dd/mm/yyyy"));
    campo("CGC", 72, 0, 115);
    campo("FORNECEDOR", 190, 0, 235);
    campo("PREVISAO_ENTREGA", 430, 0, 70, QStringLiteral("dd/mm/yyyy"));
    campo("QUANTIDADE", 505, 0, 90, QStringLiteral(",0.00")).setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Unit prices show at least two decimals and up to four, so 1.5 gets two and 1.2345 keeps all
    // four.
    campo("VALOR_UNITARIO", 600, 0, 118, QStringLiteral(",0.00##")).setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Second line of a purchase: caption, left edge, caption width, field, value width. The value
    // starts 2 after the caption, so the contact's caption at 190 with width 50 puts its value at
    // 242.
    const std::tuple<const char*, qreal, qreal, const char*, qreal> segunda[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "Ordem Compra:"), 0, 80, "ORDEM_COMPRA", 90},
        {QT_TRANSLATE_NOOP("Cotacao", "Contato:"), 190, 50, "VENDEDOR", 200},
        {QT_TRANSLATE_NOOP("Cotacao", "Telefone:"), 505, 55, "FONE", 150}};
    for (const auto& [titulo, x, largura, nome, larguraValor] : segunda) {
        linha.addLabel(Cotacao::tr(titulo), QRectF(x, kLinha, largura, kLinha)).setBold(true);
        campo(nome, x + largura + 2, kLinha, larguraValor);
    }
    linha.setHeight(2 * kLinha + 2);
}

// Same structure as the purchases list, but with one line per row and a heading pushed down by 4
// to keep it clear of the list above.
void TF_Rel_Historico_Consumo_Compras::constroiPedidos(qreal topo)
{
    report::SubReport& sub = detail().addSubReport(QRectF(0, topo, 718, 3 * kLinha));
    QRSubPedidos = &sub;
    sub.setDataSource(&Q_Ultimo_Pedido);
    report::Band& cabecalho = sub.header();
    cabecalho.addLabel(Cotacao::tr("4 Últimas Solicitações"), QRectF(0, 4, 200, kLinha)).setBold(true);
    cabecalho.addLabel(Cotacao::tr("Data"), QRectF(0, 4 + kLinha, 70, kLinha)).setBold(true);
    cabecalho.addLabel(Cotacao::tr("Qtde Solicitada"), QRectF(72, 4 + kLinha, 100, kLinha)).setBold(true);
    cabecalho.addLabel(Cotacao::tr("Situação"), QRectF(190, 4 + kLinha, 200, kLinha)).setBold(true);
    cabecalho.setHeight(4 + 2 * kLinha);
    report::Band& linha = sub.detail();
    linha.addDataText(QStringLiteral("DATA"), QRectF(0, 0, 70, kLinha)).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    report::DataText& quantidade = linha.addDataText(QStringLiteral("QUANTIDADE"), QRectF(72, 0, 100, kLinha));
    quantidade.setDisplayFormat(QStringLiteral(",0.00"));
    quantidade.setAlignment(Qt::AlignRight | Qt::AlignTop);
    linha.addDataText(QStringLiteral("SITUACAO"), QRectF(190, 0, 430, kLinha));
    report::DataText& material = linha.addDataText(QStringLiteral("CODIGO_MATERIAL"), QRectF(628, 0, 90, kLinha));
    // This column is taken from the main query and not from the list's own, so each row repeats
    // the material code of the request being printed.
    material.setDataSource(&Q_Relatorio);
    material.setAlignment(Qt::AlignRight | Qt::AlignTop);
    linha.setHeight(kLinha);
}

// The key list is cleared before it is filled, so that requests of an earlier call do not stay in
// the selection. The key passed as "chave" has to be the one the numbers were inserted under.
void TF_Rel_Historico_Consumo_Compras::abreSolicitacoes(const QList<double>& sequenciais)
{
    LimpaClausulaIn(kChaveSolicitacoes);
    for (double sequencial : sequenciais)
        InsereClausulaIn(kChaveSolicitacoes, sequencial);
    Q_Relatorio.close();
    Q_Relatorio.paramByName(QStringLiteral("chave")).setAsInteger(kChaveSolicitacoes);
    Q_Relatorio.open();
    // Opens the dependent queries for the first request, so that they have data before printing
    // begins; if no request was found they are left as they were.
    if (!Q_Relatorio.isEmpty())
        abreListas(Q_Relatorio.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat(),
                   Q_Relatorio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

// Points the four dependent queries at one material. The two lists take the material alone, while
// the months and the stock figures also take the company. Each query is closed before its
// parameters change, so that the next open fetches rows for the new values.
void TF_Rel_Historico_Consumo_Compras::abreListas(double material, double empresa)
{
    for (db::Query* lista : {&Q_Ultima_Compra, &Q_Ultimo_Pedido}) {
        lista->close();
        lista->paramByName(QStringLiteral("material")).setAsFloat(material);
        lista->open();
    }
    for (db::Query* dados : {&Q_Mes, &Q_Dados}) {
        dados->close();
        dados->paramByName(QStringLiteral("material")).setAsFloat(material);
        dados->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
        dados->open();
    }
}

// Works on the row Q_Relatorio is on. abreListas has to run before the loop and the stock labels,
// because they read Q_Mes and Q_Dados.
void TF_Rel_Historico_Consumo_Compras::DetailBeforePrint()
{
    const auto campo = [this](const char* nome) -> db::Field& { return Q_Relatorio.fieldByName(QLatin1String(nome)); };
    QRLabelSolicitacao->setText(campo("ANO_SOLICITACAO").asString() + QLatin1Char('/') + campo("NUMERO_SOLICITACAO").asString());
    abreListas(campo("CODIGO_MATERIAL").asFloat(), campo("CODIGO_EMPRESA").asFloat());
    QString consumo;
    double soma = 0;
    int meses = 0;
    // Stops after six rows even when the query returns more, and ends earlier when there are
    // fewer.
    for (Q_Mes.first(); !Q_Mes.eof() && meses < 6; Q_Mes.next(), ++meses) {
        const double valor = Q_Mes.fieldByName(QStringLiteral("VALOR")).asFloat();
        consumo += Q_Mes.fieldByName(QStringLiteral("DATA")).asString() + QStringLiteral(": ") + platform::formatFloat(kFormatoValor, valor)
                   + QStringLiteral(" - ");
        soma += valor;
    }
    QRMemoConsumo->setText(consumo);
    // The sum is divided by six and not by the rows read, so months without a row count as zero:
    // 100, 200 and 300 over three months give 600 / 6 = 100.
    QRLabelMedia->setText(platform::formatFloat(kFormatoValor, meses == 0 ? 0 : soma / 6));
    QRLabelMinimo->setText(platform::formatFloat(kFormatoValor, Q_Dados.fieldByName(QStringLiteral("ESTOQUE_MINIMO")).asFloat()));
    QRLabelEstoque->setText(platform::formatFloat(kFormatoValor, Q_Dados.fieldByName(QStringLiteral("ESTOQUE_ATUAL")).asFloat()));
    // The lead time is printed as the field's own text, without the two-decimal format of the
    // other figures.
    QRLabelLeadTime->setText(Q_Dados.fieldByName(QStringLiteral("LEAD_TIME")).asString());
}
