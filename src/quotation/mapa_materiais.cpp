// The map's material query: the comparison statement, its hooks and the cell hints.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe_justificativa.h"
#include "platform/gui/dialog_service.h"
#include "instrucoes.h"
#include "mapa_cotacao.h"
#include "cotacao_compra_detalhe.h"
#include "platform/display_format.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <cmath>

// Gives the model its callbacks into the screen, so that MapaCotacao can ask for a justification,
// move the focus and report written rows without knowing the form.
void TF_CotacaoCompraDetalhe::ligaConsultaMateriais()
{
    // A changed quantity that differs from the request goes back unless the buyer justifies it.
    mapa_->justificaQuantidade = [this](int k) {
        // Cleared before the dialog runs, so an answer given for an earlier participant is not
        // taken for this one.
        v_informouJustificativa = false;
        TF_CotacaoCompraDetalheJustificativa justificativa(*mapa_, k, TF_CotacaoCompraDetalheJustificativa::Modo::Quantidade, this);
        platform::dialogs().exec(justificativa);
        v_informouJustificativa = justificativa.informouJustificativa();
        return v_informouJustificativa;
    };
    mapa_->focaGradeFornecedor = [this](int k) { coluna(k)->cxGridFor->setFocus(); };
    connect(mapa_.get(), &MapaCotacao::participanteGravado, this, [this](int k, double valorTotal) {
        if (ColunaFornecedor* c = coluna(k))
            c->participanteGravado(valorTotal);
    });
}

void TF_CotacaoCompraDetalhe::MontaConsultaMateriais(bool releParticipantes)
{
    // A row being typed is saved before the query is built again, never dropped.
    salvaMaterial();
    // While this is set the cell hints return nothing and eventFilter leaves editability alone,
    // because the query's rows are being replaced.
    FConsultandoMaterial = true;
    // The process and the food-safety flag are handed over before the model builds its statement.
    // With the parameter query closed or empty, the flag is false and the field is not read.
    mapa_->setProcesso(LeProcessoCotacao(*MainTable));
    mapa_->setUtilizaNormativaBrc(Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                                      && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asFloat() == 1);
    mapa_->MontaConsultaMateriais(releParticipantes);
    FConsultandoMaterial = false;
}

void TF_CotacaoCompraDetalhe::materialAposAbrir()
{
    // Skipped while suppliers are being inserted; IncluiParticipante clears the flag before it
    // rebuilds the map, and that opening does the work once.
    if (!FInserindoFornecedor) {
        // DepoisDeAbrir sets the model's FItensRastreados, so the copy below has to follow it.
        imgBRC->setVisible(mapa_->DepoisDeAbrir());
        FItensRastreados = mapa_->FItensRastreados;
    }
    FConsultandoMaterial = false;
    mostraEconomia();
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem() { mapa_->RecalculaTotalItem(); }

// Over "Unitário" and "Total" of a supplier grid: how far the price lies from the ideal value.
QString TF_CotacaoCompraDetalhe::dicaCelula(int k, int row, const QString& campo)
{
    // For k = 3 only VALOR_UNITARIO_3 and VALOR_TOTAL_3 get a hint, in either letter case.
    const QString sufixo = QString::number(k);
    if (FConsultandoMaterial
        || (campo.compare(QStringLiteral("VALOR_UNITARIO_") + sufixo, Qt::CaseInsensitive) != 0
            && campo.compare(QStringLiteral("VALOR_TOTAL_") + sufixo, Qt::CaseInsensitive) != 0))
        return {};
    const db::Field* percentual = Q_Material.findField(QStringLiteral("PERCENTUAL_MENOR_VALOR_") + sufixo);
    if (!percentual)
        return {};
    // Reads the row under the mouse, which need not be the query's current row.
    const QVariant valor = Q_Material.valueAt(row, percentual->index());
    // Null means there is no comparison and gives no hint, whereas zero below means the price is
    // the ideal one.
    if (db::isNullValue(valor))
        return {};
    const double p = valor.toDouble();
    if (p == 0)
        return Cotacao::tr("Valor Ideal");
    // The sign is expressed in words: -4.5 is formatted as 4.5 and followed by "menor que o
    // ideal".
    return platform::formatFloat(QStringLiteral(",0.00%"), std::fabs(p)) + (p > 0 ? Cotacao::tr(" maior que o ideal") : Cotacao::tr(" menor que o ideal"));
}

// Over "Material": the material, its first requester and the brand asked for.
QString TF_CotacaoCompraDetalhe::dicaMaterial(int row)
{
    if (FConsultandoMaterial)
        return {};
    // A field the query lacks yields empty text, which becomes 0 where the material code is
    // converted to a number below.
    const auto valor = [this, row](const char* campo) {
        const db::Field* f = Q_Material.findField(QLatin1String(campo));
        return f ? db::Field::displayText(f->dataType(), QString(), Q_Material.valueAt(row, f->index())) : QString();
    };
    // The requester is not part of the map's rows, so each hint runs its own statement and uses
    // the first column of its first row.
    const auto solicitante = InstrucaoCotacao(QStringLiteral("solicitante_material"));
    solicitante->paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
    solicitante->paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
    solicitante->paramByName(QStringLiteral("codigo_material")).setAsFloat(valor("CODIGO_MATERIAL").toDouble());
    solicitante->open();
    const QString quem = solicitante->isEmpty() ? QString() : solicitante->field(0).asString();
    return Cotacao::tr("Código: ") + valor("CODIGO_MATERIAL") + QLatin1Char('\n') + Cotacao::tr("Descrição: ") + valor("NOME_MATERIAL")
           + QStringLiteral("\n\n") + Cotacao::tr("Solicitante: ") + quem + QLatin1Char('\n') + Cotacao::tr("Marca Solicitada: ")
           + valor("MARCA_SOLICITACAO");
}

// Typing in a supplier grid re-derives which of its fields may be edited.
bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // The event still goes on to the base class below, so the key reaches the grid after
    // editability is refreshed.
    if (event->type() == QEvent::KeyPress && !FConsultandoMaterial && Q_Material.isActive())
        mapa_->AplicaEdicao();
    if (event->type() == QEvent::Resize && (watched == static_cast<QObject*>(sbFornecedores) || watched == areaFornecedores_))
        nivelaColunas();
    return TF_DetailGrid2::eventFilter(watched, event);
}
