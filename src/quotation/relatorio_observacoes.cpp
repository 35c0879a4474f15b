/*
 * Lays out a report whose rows fall into three kinds, told apart by the field QUEBRA: change log
 * entries, proposal notes and supplier notes. The constructor builds the bands once, with the
 * elements for all kinds in the same places, and the beforePrint handlers of the group header and
 * the detail band show those that fit the current row. A new group begins when QUEBRA changes, so
 * the query has to deliver the rows of one part together. The caller opens that query; nothing
 * here does.
 */
#include "relatorio_observacoes.h"

#include "partes_relatorio.h"
#include "platform/db/query.h"
#include "platform/report/data_text.h"
#include "platform/report/group.h"
#include "platform/report/label.h"
#include "platform/report/system_data.h"
#include "translation.h"

namespace {

constexpr qreal kLinha = 14;
constexpr qreal kMargem = 10;  // millimetres

// The change log's columns: title, field, left edge, width.
struct ColunaLog {
    const char* titulo;
    const char* campo;
    qreal x;
    // 0 stands for the rest of the page width, as in the last column.
    qreal largura;
};
// criaDetalhe reaches the last entry as kLog[6], so a column added or removed before it changes
// that index.
constexpr ColunaLog kLog[] = {{QT_TRANSLATE_NOOP("Cotacao", "Material"), "NOME_MATERIAL", 0, 150},
                              {QT_TRANSLATE_NOOP("Cotacao", "Data"), "DATA_ALTERACAO", 150, 78},
                              {QT_TRANSLATE_NOOP("Cotacao", "Usuário"), "USUARIO", 228, 70},
                              {QT_TRANSLATE_NOOP("Cotacao", "Campo"), "NOME_CAMPO", 298, 90},
                              {QT_TRANSLATE_NOOP("Cotacao", "Valor Anterior"), "VALOR_ANTERIOR", 388, 62},
                              {QT_TRANSLATE_NOOP("Cotacao", "Valor Novo"), "VALOR_ATUAL", 450, 62},
                              {QT_TRANSLATE_NOOP("Cotacao", "Observações"), "OBSERVACAO", 512, 0}};

// The part of the row the data source is on at the moment of the call, which is why the handlers
// ask for it each time they run.
int parte(const report::Report& relatorio) { return static_cast<int>(relatorio.dataSource()->fieldByName(QStringLiteral("QUEBRA")).asInteger()); }

}  // namespace

RelatorioObservacoes::RelatorioObservacoes(db::Query& dados, const QString& processoCompra, const QString& fornecedor)
{
    setDataSource(&dados);
    // The bands compute their positions from pageWidth(), so the page settings come before any
    // band is built.
    setMargins(QMarginsF(kMargem, kMargem, kMargem, kMargem));
    criaCabecalho(pageHeader(), processoCompra, fornecedor);
    criaTituloParte(addGroup(QStringLiteral("QUEBRA")).header());
    criaDetalhe(detail());
    criaRodape(pageFooter());
}

void RelatorioObservacoes::criaCabecalho(report::Band& band, const QString& processoCompra, const QString& fornecedor)
{
    const qreal w = pageWidth();
    LogotipoDaEmpresa(band, QRectF(0, 0, 110, 50));
    report::Label& titulo = band.addLabel(Cotacao::tr("Observações e Histórico do Processo ") + processoCompra, QRectF(120, 4, w - 120, 18));
    titulo.setBold(true);
    titulo.setFontSize(12);
    band.addLabel(Cotacao::tr("Fornecedor:") + QLatin1Char(' ') + fornecedor, QRectF(120, 28, w - 120, kLinha)).setBold(true);
    band.setHeight(58);
}

// The heading of each part, and the log's column titles over part 1.
void RelatorioObservacoes::criaTituloParte(report::Band& band)
{
    const qreal w = pageWidth();
    // The three headings share one place; the handler below leaves at most one of them visible.
    report::Label& log = band.addLabel(Cotacao::tr("Histórico Alterações Materiais"), QRectF(0, 6, w, kLinha));
    report::Label& proposta = band.addLabel(Cotacao::tr("Observações Proposta"), QRectF(0, 6, w, kLinha));
    report::Label& fornecedor = band.addLabel(Cotacao::tr("Observações Fornecedor"), QRectF(0, 6, w, kLinha));
    std::vector<report::Label*> titulos;
    for (const ColunaLog& c : kLog) {
        report::Label& t = band.addLabel(Cotacao::tr(c.titulo), QRectF(c.x, 6 + kLinha + 2, c.largura ? c.largura : w - c.x, kLinha));
        t.setBold(true);
        titulos.push_back(&t);
    }
    for (report::Label* l : {&log, &proposta, &fornecedor})
        l->setBold(true);
    // The labels belong to the band and are captured by reference, but titulos is a local vector
    // and is copied, since the handler is used after this method has returned.
    band.beforePrint = [this, &log, &proposta, &fornecedor, titulos](report::Band& b) {
        const int p = parte(*this);
        log.setVisible(p == 1);
        proposta.setVisible(p == 2);
        fornecedor.setVisible(p == 3);
        for (report::Label* t : titulos)
            t->setVisible(p == 1);
        // Part 1 needs room for the column titles: 6 + 28 + 4 = 38 units, against 6 + 14 + 2 = 22
        // for the other parts.
        b.setHeight(p == 1 ? 6 + 2 * kLinha + 4 : 6 + kLinha + 2);
    };
}

// A log line (part 1) or a note (parts 2 and 3), its text wrapped.
void RelatorioObservacoes::criaDetalhe(report::Band& band)
{
    const qreal w = pageWidth();
    std::vector<report::DataText*> log;
    for (const ColunaLog& c : kLog) {
        // The remark is left out of the loop because its width is 0 in the table and its text
        // wraps; it is added below.
        if (QLatin1String(c.campo) == QLatin1String("OBSERVACAO"))
            continue;
        report::DataText& campo = band.addDataText(QLatin1String(c.campo), QRectF(c.x, 0, c.largura - 2, kLinha));
        if (QLatin1String(c.campo) == QLatin1String("DATA_ALTERACAO"))
            campo.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
        log.push_back(&campo);
    }
    // Two texts on the same field: one in the last log column, the other across the whole page for
    // the notes.
    report::DataText& notaLog = band.addDataText(QStringLiteral("OBSERVACAO"), QRectF(kLog[6].x, 0, w - kLog[6].x, kLinha));
    report::DataText& nota = band.addDataText(QStringLiteral("OBSERVACAO"), QRectF(0, 0, w, kLinha));
    for (report::DataText* texto : {&notaLog, &nota}) {
        texto->setWordWrap(true);
        texto->setStretch(true);
    }
    band.setHeight(kLinha + 2);
    band.beforePrint = [this, log, &notaLog, &nota](report::Band&) {
        // A part other than 1 prints as a note.
        const bool doLog = parte(*this) == 1;
        for (report::DataText* campo : log)
            campo->setVisible(doLog);
        notaLog.setVisible(doLog);
        nota.setVisible(!doLog);
    };
}

void RelatorioObservacoes::criaRodape(report::Band& band)
{
    const qreal w = pageWidth();
    band.setHeight(20);
    band.addLine(QLineF(0, 0, w, 0));
    band.addLabel(QStringLiteral("Kolmo - Sistemas Corporativos - RB"), QRectF(0, 4, 250, kLinha));
    band.addLabel(Cotacao::tr("Emissão:"), QRectF(w - 260, 4, 50, kLinha));
    band.addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(w - 208, 4, 110, kLinha)).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    band.addLabel(Cotacao::tr("Pag.:"), QRectF(w - 90, 4, 30, kLinha));
    band.addSystemData(report::SystemData::Kind::PageNumber, QRectF(w - 60, 4, 60, kLinha)).setAlignment(Qt::AlignRight | Qt::AlignTop);
}
