#include "cotacao_compra_detalhe.h"

#include "platform/widgets/db_check_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "translation.h"

#include <QGridLayout>
#include <QLabel>

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalhe"));
    resize(900, 300);
    auto* cabecalho = new QWidget(Panel_Client);
    auto* grade = new QGridLayout(cabecalho);
    const auto rotulo = [cabecalho](QLabel*& label) {
        label = new QLabel(cabecalho);
        return label;
    };
    DBEditProcessoCompra = new ui::DbEdit(cabecalho);
    DBEditProcessoCompra->setObjectName(QStringLiteral("DBEditProcessoCompra"));
    DBEditProcessoCompra->setReadOnly(true);
    DBEditDataAbertura = new ui::DbDateEdit(cabecalho);
    DBEditDataAbertura->setObjectName(QStringLiteral("DBEditDataAbertura"));
    DBEditDataAbertura->setReadOnly(true);
    DBEditDescricao = new ui::DbEdit(cabecalho);
    DBEditDescricao->setObjectName(QStringLiteral("DBEditDescricao"));
    DBEditDescricao->setCharCase(ui::CharCase::Upper);
    DBEditLocalEntrega = new ui::DbEdit(cabecalho);
    DBEditLocalEntrega->setObjectName(QStringLiteral("DBEditLocalEntrega"));
    DBEditDescricaoLocal = new ui::DbEdit(cabecalho);
    DBEditDescricaoLocal->setObjectName(QStringLiteral("DBEditDescricaoLocal"));
    DBEditDescricaoLocal->setReadOnly(true);
    DBEditDescricaoLocal->setFocusPolicy(Qt::NoFocus);
    DBCheckBoxRedespacho = new ui::DbCheckBox(cabecalho);
    DBCheckBoxRedespacho->setObjectName(QStringLiteral("DBCheckBoxRedespacho"));

    grade->addWidget(rotulo(lblProcesso_), 0, 0);
    grade->addWidget(DBEditProcessoCompra, 1, 0);
    grade->addWidget(rotulo(lblAbertura_), 0, 1);
    grade->addWidget(DBEditDataAbertura, 1, 1);
    grade->addWidget(rotulo(lblDescricao_), 0, 2);
    grade->addWidget(DBEditDescricao, 1, 2);
    grade->addWidget(rotulo(lblLocal_), 2, 0);
    grade->addWidget(DBEditLocalEntrega, 3, 0);
    grade->addWidget(DBEditDescricaoLocal, 3, 1, 1, 2);
    grade->addWidget(DBCheckBoxRedespacho, 3, 3);
    grade->setColumnStretch(2, 1);
    clientLayout()->addWidget(cabecalho);
    clientLayout()->addStretch();
    FirstTabField = DBEditDescricao;
    TF_CotacaoCompraDetalhe::retranslate();
}

void TF_CotacaoCompraDetalhe::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(tq("Detalhes Compra de Suprimentos"));
    lblProcesso_->setText(tq("Processo Compra"));
    lblAbertura_->setText(tq("Data Abertura"));
    lblDescricao_->setText(tq("Descrição"));
    lblLocal_->setText(tq("Local Entrega"));
    DBCheckBoxRedespacho->setText(tq("Redespacho"));
}

// The editors follow the query the list handed over.
void TF_CotacaoCompraDetalhe::vinculaCampos()
{
    DBEditProcessoCompra->setField(MainTable, QStringLiteral("PROCESSO_COMPRA"));
    DBEditDataAbertura->setField(MainTable, QStringLiteral("DATA_ABERTURA"));
    DBEditDescricao->setField(MainTable, QStringLiteral("DESCRICAO"));
    DBEditLocalEntrega->setField(MainTable, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBEditDescricaoLocal->setField(MainTable, QStringLiteral("DESCRICAO_LOCAL"));
    DBCheckBoxRedespacho->setField(MainTable, QStringLiteral("REDESPACHO"));
}

void TF_CotacaoCompraDetalhe::showEvent(QShowEvent* event)
{
    vinculaCampos();
    TF_DetailGrid2::showEvent(event);
}
