// The map's material query: the comparison statement, its hooks and the cell hints.
#include "coluna_fornecedor.h"
#include "consulta_materiais.h"
#include "cotacao_compra_detalhe.h"
#include "platform/display_format.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QEvent>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <cmath>

void TF_CotacaoCompraDetalhe::ligaConsultaMateriais()
{
    consulta_->participante = [this](int k) -> std::optional<ParticipanteCotacao> {
        const ColunaFornecedor* c = coluna(k);
        if (!c || !c->temParticipante())
            return std::nullopt;
        const db::Query& f = c->Q_Fornecedor;
        return ParticipanteCotacao{f.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat(),
                                   f.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat(),
                                   f.fieldByName(QStringLiteral("codigo_moeda")).asFloat()};
    };
    // The quantity justification dialog is not part of the map yet: a changed quantity that
    // differs from the request goes back, as when no justification is given.
    consulta_->justificaQuantidade = [](int) { return false; };
    consulta_->valorTotalFornecedor = [this](int k) { ValorTotalFornecedor(coluna(k)->Q_Fornecedor); };
    consulta_->focaGradeFornecedor = [this](int k) { coluna(k)->cxGridFor->setFocus(); };
}

void TF_CotacaoCompraDetalhe::MontaConsultaMateriais()
{
    // A row being typed is saved before the query is built again, never dropped.
    salvaMaterial();
    FConsultandoMaterial = true;
    consulta_->setProcesso(LeProcessoCotacao(*MainTable));
    consulta_->setUtilizaNormativaBrc(Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                                      && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC")).asFloat() == 1);
    consulta_->MontaConsultaMateriais();
    FConsultandoMaterial = false;
}

void TF_CotacaoCompraDetalhe::materialAposAbrir()
{
    if (!FInserindoFornecedor) {
        imgBRC->setVisible(consulta_->DepoisDeAbrir());
        FItensRastreados = consulta_->FItensRastreados;
    }
    FConsultandoMaterial = false;
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem() { consulta_->RecalculaTotalItem(); }

// Over "Unitário" and "Total" of a supplier grid: how far the price lies from the ideal value.
QString TF_CotacaoCompraDetalhe::dicaCelula(int k, int row, const QString& campo)
{
    const QString sufixo = QString::number(k);
    if (FConsultandoMaterial
        || (campo.compare(QStringLiteral("VALOR_UNITARIO_") + sufixo, Qt::CaseInsensitive) != 0
            && campo.compare(QStringLiteral("VALOR_TOTAL_") + sufixo, Qt::CaseInsensitive) != 0))
        return {};
    const db::Field* percentual = Q_Material.findField(QStringLiteral("PERCENTUAL_MENOR_VALOR_") + sufixo);
    if (!percentual)
        return {};
    const QVariant valor = Q_Material.valueAt(row, percentual->index());
    if (db::isNullValue(valor))
        return {};
    const double p = valor.toDouble();
    if (p == 0)
        return tq("Valor Ideal");
    return platform::formatFloat(QStringLiteral(",0.00%"), std::fabs(p)) + (p > 0 ? tq(" maior que o ideal") : tq(" menor que o ideal"));
}

// Over "Material": the material, its first requester and the brand asked for.
QString TF_CotacaoCompraDetalhe::dicaMaterial(int row)
{
    if (FConsultandoMaterial)
        return {};
    const auto valor = [this, row](const char* campo) {
        const db::Field* f = Q_Material.findField(QLatin1String(campo));
        return f ? db::Field::displayText(f->dataType(), QString(), Q_Material.valueAt(row, f->index())) : QString();
    };
    db::Query solicitante;
    solicitante.setSql({QStringLiteral("select /*PRG#7131*/ (f.codigo_funcionario || ' - ' || f.nome) solicitante"),
                        QStringLiteral("  from kolmo_mat.solicitacao_compra s"),
                        QStringLiteral("  join kolmo_rh.funcionario f on f.codigo_funcionario = s.codigo_funcionario"),
                        QStringLiteral(" where s.ano_processo = :ano_processo"),
                        QStringLiteral("   and s.numero_processo = :numero_processo"),
                        QStringLiteral("   and s.codigo_material = :codigo_material"),
                        QStringLiteral(" order by s.ano_solicitacao, s.numero_solicitacao"),
                        QStringLiteral(" limit 1")});
    solicitante.paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
    solicitante.paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
    solicitante.paramByName(QStringLiteral("codigo_material")).setAsFloat(valor("CODIGO_MATERIAL").toDouble());
    solicitante.open();
    const QString quem = solicitante.isEmpty() ? QString() : solicitante.field(0).asString();
    return tq("Código: ") + valor("CODIGO_MATERIAL") + QLatin1Char('\n') + tq("Descrição: ") + valor("NOME_MATERIAL")
           + QStringLiteral("\n\n") + tq("Solicitante: ") + quem + QLatin1Char('\n') + tq("Marca Solicitada: ")
           + valor("MARCA_SOLICITACAO");
}

// Typing in a supplier grid re-derives which of its fields may be edited.
bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && !FConsultandoMaterial && Q_Material.isActive())
        consulta_->AplicaEdicao();
    if (event->type() == QEvent::Resize && (watched == static_cast<QObject*>(sbFornecedores) || watched == areaFornecedores_))
        nivelaColunas();
    return TF_DetailGrid2::eventFilter(watched, event);
}
