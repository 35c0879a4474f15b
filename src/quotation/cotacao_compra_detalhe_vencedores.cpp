/*
 * Lists the item rows of the map's current material, lets the buyer edit quantities and tick
 * winners, and on OK hands the outcome to the justification dialog. The rows are read once, in the
 * constructor, for the process and material the map stands on at that moment. OK collects the
 * winners from two sources: the map gives those before the change, the grid's query those ticked
 * now. The results stay in the public F... members, which the justification dialog reads through
 * its reference to this one.
 */
#include "cotacao_compra_detalhe_vencedores.h"

#include "cotacao_compra_detalhe_vencedores_justificativa.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "platform/db/field.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <cmath>

namespace {

// Fixed notation with no decimals keeps long codes whole: 1234567 gives "1234567", where the
// default format of QString::number would give "1.23457e+06".
QString codigo(double valor) { return QString::number(valor, 'f', 0); }

}  // namespace

TF_CotacaoCompraDetalheVencedores::TF_CotacaoCompraDetalheVencedores(MapaCotacao& mapa, QWidget* parent)
    : TFilter(parent), mapa_(mapa)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedores"));
    resize(460, 260);
    Upd_Vencedores.modifySql = SqlCotacao(QStringLiteral("vencedores/quantidade_update"));
    Q_Vencedores.setParent(this);
    Q_Vencedores.setObjectName(QStringLiteral("Q_Vencedores"));
    Q_Vencedores.setSql(SqlCotacao(QStringLiteral("vencedores/itens_material")));
    // The update object is given only a modify statement: edited rows can be written, but it
    // offers nothing for inserting or deleting them.
    Q_Vencedores.setUpdateObject(&Upd_Vencedores);

    grdVencedores = new ui::DbGrid(Panel_Client);
    grdVencedores->setObjectName(QStringLiteral("grdVencedores"));
    grdVencedores->setQuery(&Q_Vencedores);
    grdVencedores->setFitColumnsToWidth(true);
    grdVencedores->addColumn({.name = QStringLiteral("grdVencedoresCODIGO_FORNECEDOR"), .fieldName = QStringLiteral("CODIGO_FORNECEDOR"),
                              .width = 50, .readOnly = true});
    grdVencedores->addColumn({.name = QStringLiteral("grdVencedoresNOME_FANTASIA"), .fieldName = QStringLiteral("NOME_FANTASIA"),
                              .width = 220, .readOnly = true});
    grdVencedores->addColumn({.name = QStringLiteral("grdVencedoresQUANTIDADE"), .fieldName = QStringLiteral("QUANTIDADE"), .width = 70});
    grdVencedores->addColumn({.name = QStringLiteral("grdVencedoresVENCEDOR"), .fieldName = QStringLiteral("VENCEDOR"), .width = 60,
                              .checkBox = true, .postOnCheck = true});
    grdVencedores->setCellStyleHook([](const ui::GridCell& cell, ui::CellStyle& style) {
        if (cell.number(QStringLiteral("VENCEDOR")) == 1)
            style.background = QColor(215, 255, 255);
    });
    clientLayout()->addWidget(grdVencedores, 1);

    // The parameters must be set before open(). The material is taken from the map's current row
    // here and is not followed afterwards.
    const ProcessoCotacao& processo = mapa_.processo();
    Q_Vencedores.paramByName(QStringLiteral("ano_processo")).setAsFloat(processo.anoProcesso);
    Q_Vencedores.paramByName(QStringLiteral("numero_processo")).setAsFloat(processo.numeroProcesso);
    Q_Vencedores.paramByName(QStringLiteral("codigo_material")).setValue(mapa_.campo("codigo_material").value());
    Q_Vencedores.open();
    retranslate();
}

void TF_CotacaoCompraDetalheVencedores::retranslate()
{
    setWindowTitle(Cotacao::tr("Vencedores"));
    const std::pair<const char*, const char*> titulos[] = {
        {"grdVencedoresCODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Código")},
        {"grdVencedoresNOME_FANTASIA", QT_TRANSLATE_NOOP("Cotacao", "Fornecedor")},
        {"grdVencedoresQUANTIDADE", QT_TRANSLATE_NOOP("Cotacao", "Quantidade")},
        {"grdVencedoresVENCEDOR", QT_TRANSLATE_NOOP("Cotacao", "Vencedor")}};
    for (const auto& [coluna, titulo] : titulos)
        grdVencedores->setColumnCaption(grdVencedores->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
}

void TF_CotacaoCompraDetalheVencedores::B_OKClick()
{
    // An edit still open in the grid has to be settled first, because vencedoresAtuais() walks the
    // same query. Both lists and FQuantidadeMaior must be ready before the justification dialog is
    // built: its constructor reads the flag to choose what it shows. This dialog is already closed
    // by then, so the new one gets parentWidget() as its parent.
    Q_Vencedores.checkBrowseMode();
    close();
    vencedoresAnteriores();
    vencedoresAtuais();
    TF_CotacaoCompraDetalheVencedoresJustificativa justificativa(*this, parentWidget());
    platform::dialogs().exec(justificativa);
}

// Positions are separated by ", " whether or not they won, as the log has always shown them.
void TF_CotacaoCompraDetalheVencedores::vencedoresAnteriores()
{
    // With three participants of whom only the second won, with code 57, the text becomes ", 57,
    // ": a separator after the first and second positions, none after the last. A position without
    // a participant adds just its separator.
    FVencedoresAnteriores.clear();
    const int n = mapa_.fornecedoresNaConsulta();
    for (int i = 1; i <= n; ++i) {
        const ParticipanteCotacao* p = mapa_.participante(i);
        if (p && mapa_.campo("vencedor_", i).asFloat() == 1)
            FVencedoresAnteriores += codigo(p->codigoFornecedor);
        if (i < n)
            FVencedoresAnteriores += QStringLiteral(", ");
    }
}

// Quantities are compared in the request unit, in hundredths, as the server rounds them.
void TF_CotacaoCompraDetalheVencedores::vencedoresAtuais()
{
    // Cleared because OK may run again on the same dialog. Unlike the previous winners, losing
    // rows are skipped whole here, so winners 12 and 57 give "12, 57, ".
    FVencedores.clear();
    FVencedoresAtuais.clear();
    long long centesimos = 0;
    for (Q_Vencedores.first(); !Q_Vencedores.eof(); Q_Vencedores.next()) {
        if (Q_Vencedores.fieldByName(QStringLiteral("vencedor")).asFloat() != 1)
            continue;
        FVencedores.push_back(Q_Vencedores.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
        FVencedoresAtuais += codigo(Q_Vencedores.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat()) + QStringLiteral(", ");
        const auto conversao = InstrucaoMateriais("quantidade_convertida");
        conversao->paramByName(QStringLiteral("codigo_material")).setValue(Q_Vencedores.fieldByName(QStringLiteral("codigo_material")).value());
        conversao->paramByName(QStringLiteral("codigo_unidade_medida")).setValue(Q_Vencedores.fieldByName(QStringLiteral("unidade_compra")).value());
        conversao->paramByName(QStringLiteral("quantidade")).setAsFloat(Q_Vencedores.fieldByName(QStringLiteral("quantidade")).asFloat());
        conversao->open();
        // Each row is rounded to whole hundredths before it is added, so binary fractions cannot
        // fake an excess: 0.1 + 0.2 against 0.3 compares 30 with 30.
        centesimos += std::llround(conversao->field(0).asFloat() * 100);
    }
    // Strictly more is needed: for a request of 10, winners of 6 and 4 give 1000 < 1000, false,
    // while 6 and 4.01 give 1000 < 1001, true.
    FQuantidadeMaior = std::llround(mapa_.campo("quantidade_solicitacao").asFloat() * 100) < centesimos;
}
