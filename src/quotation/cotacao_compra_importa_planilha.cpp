/*
 * Previews what an already parsed workbook would change for one supplier and records whether the
 * user accepts it. The constructor builds the widgets and calls retranslate, which sets the titles
 * and, through preenche, fills the grid and the list of refused lines. Nothing is written here: OK
 * only sets confirmado_, which the caller reads after the dialog closes. The import result is held
 * by reference, so the caller must keep it alive as long as the dialog.
 */
#include "cotacao_compra_importa_planilha.h"

#include "platform/db/data_type.h"
#include "platform/display_format.h"
#include "translation.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the header labels in retranslate. Colunas comes last and so equals the
// number of columns, 5.
enum ColunaPrevia { Material, Campo, Anterior, Novo, Total, Colunas };

// Null gives an empty cell rather than 0, so that "no value" and a real zero stay apart.
QString mostra(const QVariant& valor)
{
    if (db::isNullValue(valor))
        return {};
    if (valor.metaType().id() == QMetaType::QString)
        return valor.toString();
    return platform::formatFloat(QString(), valor.toDouble());
}

QTableWidgetItem* celula(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* item = new QTableWidgetItem(texto);
    // The flags leave out Qt::ItemIsEditable, so the preview can be selected but not typed over.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    return item;
}

}  // namespace

TF_CotacaoCompraImportaPlanilha::TF_CotacaoCompraImportaPlanilha(const ImportacaoPlanilha& importacao, const QString& fornecedor,
                                                                 QWidget* parent)
    : TFilter(parent), importacao_(importacao), fornecedor_(fornecedor)
{
    setObjectName(QStringLiteral("F_CotacaoCompraImportaPlanilha"));
    resize(760, 420);
    lblAlteracoes = new QLabel(Panel_Client);
    lblAlteracoes->setObjectName(QStringLiteral("lblAlteracoes"));
    lblAlteracoes->setWordWrap(true);
    grdAlteracoes = new QTableWidget(0, Colunas, Panel_Client);
    grdAlteracoes->setObjectName(QStringLiteral("grdAlteracoes"));
    grdAlteracoes->verticalHeader()->hide();
    grdAlteracoes->verticalHeader()->setDefaultSectionSize(19);
    grdAlteracoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAlteracoes->horizontalHeader()->setSectionResizeMode(Material, QHeaderView::Stretch);
    lblRecusadas = new QLabel(Panel_Client);
    lblRecusadas->setObjectName(QStringLiteral("lblRecusadas"));
    lstRecusadas = new QListWidget(Panel_Client);
    lstRecusadas->setObjectName(QStringLiteral("lstRecusadas"));
    lstRecusadas->setMaximumHeight(80);
    clientLayout()->addWidget(lblAlteracoes);
    clientLayout()->addWidget(grdAlteracoes, 1);
    clientLayout()->addWidget(lblRecusadas);
    clientLayout()->addWidget(lstRecusadas, 0);
    B_Cancela->setVisible(true);
    // With no changed material there is nothing to confirm; the dialog still opens to show the
    // refused lines.
    B_OK->setEnabled(!importacao_.materiais.empty());
    retranslate();
}

void TF_CotacaoCompraImportaPlanilha::retranslate()
{
    setWindowTitle(Cotacao::tr("Importar Planilha"));
    B_OK->setToolTip(Cotacao::tr("Grava os valores da planilha"));
    B_Cancela->setToolTip(Cotacao::tr("Fechar a tela sem gravar"));
    lblAlteracoes->setText(importacao_.materiais.empty()
                               ? Cotacao::tr("A planilha não altera nenhum valor de %1.").arg(fornecedor_)
                               : Cotacao::tr("Valores que a planilha altera em %1:").arg(fornecedor_));
    lblRecusadas->setText(Cotacao::tr("Linhas não importadas:"));
    grdAlteracoes->setHorizontalHeaderLabels(
        {Cotacao::tr("Material"), Cotacao::tr("Campo"), Cotacao::tr("Atual"), Cotacao::tr("Planilha"), Cotacao::tr("Total do item")});
    // The rows hold finished text, field titles included, so they are built again with the
    // headers.
    preenche();
}

// Adds one row per changed value, so a material with three changed values takes three rows, each
// repeating its name and item total. Both lists are emptied first, which lets retranslate call
// this any number of times.
void TF_CotacaoCompraImportaPlanilha::preenche()
{
    grdAlteracoes->setRowCount(0);
    for (const MaterialAlterado& m : importacao_.materiais) {
        const QString total = platform::formatFloat(QStringLiteral(",0.00"), m.totalAnterior) + QStringLiteral(" → ")
                              + platform::formatFloat(QStringLiteral(",0.00"), m.totalNovo);
        for (const ValorAlterado& v : m.valores) {
            const int linha = grdAlteracoes->rowCount();
            grdAlteracoes->insertRow(linha);
            grdAlteracoes->setItem(linha, Material, celula(m.nomeMaterial));
            grdAlteracoes->setItem(linha, Campo, celula(TituloCampoImportado(v.prefixo)));
            grdAlteracoes->setItem(linha, Anterior, celula(mostra(v.anterior), Qt::AlignRight));
            grdAlteracoes->setItem(linha, Novo, celula(mostra(v.novo), Qt::AlignRight));
            grdAlteracoes->setItem(linha, Total, celula(total, Qt::AlignRight));
        }
    }
    grdAlteracoes->resizeColumnsToContents();
    lstRecusadas->clear();
    lstRecusadas->addItems(importacao_.recusadas);
    lblRecusadas->setVisible(!importacao_.recusadas.isEmpty());
    lstRecusadas->setVisible(!importacao_.recusadas.isEmpty());
}

void TF_CotacaoCompraImportaPlanilha::B_OKClick()
{
    // Set before close(), so it already holds when the closing is handled; leaving by any other
    // way keeps it false.
    confirmado_ = true;
    close();
}
