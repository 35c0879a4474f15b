// "Importar planilha" of a supplier column: the proposal workbook its supplier filled in.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "cotacao_compra_importa_planilha.h"
#include "importa_planilha.h"
#include "mapa_cotacao.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/spreadsheet/xls_reader.h"
#include "recusa.h"
#include "translation.h"

#include <QLabel>

// The participant must be open and the process without winners, as when prices are typed. A
// workbook of another process or supplier, or no proposal at all, is refused before anything is
// shown; lines that cannot be read are listed in the preview and written nowhere.
void ColunaFornecedor::ImportaPlanilha()
{
    mapa_.salvaMaterial();
    mapa_.AtualizaDadosFornecedor(0);
    if (!temParticipante())
        return;
    if (mapa_.existemVencedores())
        RecusaCotacao(Cotacao::tr("Não é possível alterar os dados, a cotação está encerrada!"), platform::MessageIcon::Information);
    if (Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asInteger() != 0)
        RecusaCotacao(Cotacao::tr("A cotação deste fornecedor está encerrada: desfaça o encerramento para importar a planilha."));
    const QString caminho = platform::dialogs().openFileName(Cotacao::tr("Importar planilha"), QString(),
                                                             Cotacao::tr("Planilhas do Excel 97-2003 (*.xls)"));
    if (caminho.isEmpty())
        return;

    MapaCotacao& mapa = mapa_.mapa();
    ImportacaoPlanilha importacao;
    try {
        const IdentificacaoProposta proposta{mapa.processo().anoProcesso, mapa.processo().numeroProcesso,
                                             Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat()};
        importacao = ComparaComMapa(mapa, k, LePlanilhaProposta(spreadsheet::readXlsFile(caminho), proposta));
    } catch (const platform::Error& e) {
        RecusaCotacao(e.message());
    }

    TF_CotacaoCompraImportaPlanilha previa(importacao, txtRazaoFornecedor->text(), &mapa_);
    platform::dialogs().exec(previa);
    if (!previa.confirmado())
        return;
    try {
        GravaImportacao(mapa, k, importacao);
    } catch (...) {
        // The participants' totals shown may be those of rows rolled back.
        mapa_.OpenQueryFornecedor();
        throw;
    }
}
