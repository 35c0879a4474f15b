/*
 * Shows the payment conditions of one group at a time, the group being a supplier's code or 0 for
 * the global ones. The combo holds each code as item data; loading the groups or picking one
 * writes that code to MainTable's parameter, which counts from the next opening. New, change and
 * delete are handed to the detail form, which works on this same MainTable and therefore on the
 * list's current row.
 */
#include "condicao_pagamento_compra.h"

#include "condicao_pagamento_compra_detalhe.h"
#include "instrucoes.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>

TF_CondicaoPagamentoCompra::TF_CondicaoPagamentoCompra(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_CondicaoPagamentoCompra"));
    resize(560, 420);
    MainTable->setSql(SqlCotacao(QStringLiteral("condicao_pagamento/lista")));
    MainTable->paramByName(QStringLiteral("codigo_fornecedor")).setValue(0);
    UPD_MainTable.insertSql = SqlCotacao(QStringLiteral("condicao_pagamento/insere"));
    UPD_MainTable.modifySql = SqlCotacao(QStringLiteral("condicao_pagamento/altera"));
    UPD_MainTable.deleteSql = SqlCotacao(QStringLiteral("condicao_pagamento/exclui"));
    // The key is drawn when the record is created, before any save, so the detail form can already
    // look up installments by it.
    MainTable->onNewRecord = [](db::Query& q) {
        q.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")).setValue(ProximoIdCondicao("kolmo_mat.sq_condicao_pagamento_compra"));
        q.fieldByName(QStringLiteral("DESCONTO")).setValue(0);
    };
    Q_Grupo.setParent(this);
    Q_Grupo.setSql(SqlCotacao(QStringLiteral("condicao_pagamento/grupos")));

    auto* barra = new QHBoxLayout;
    lblGrupo_ = new QLabel(Panel_Client);
    cmbGrupo = new QComboBox(Panel_Client);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    cmbGrupo->setMinimumContentsLength(30);
    lblGrupo_->setBuddy(cmbGrupo);
    barra->addWidget(lblGrupo_);
    barra->addWidget(cmbGrupo, 1);
    clientLayout()->addLayout(barra);
    // QComboBox emits activated only for a choice made by the user, so carregaGrupos can refill
    // the combo and set its index without opening the conditions halfway.
    connect(cmbGrupo, &QComboBox::activated, this, platform::guarded(this, &TF_CondicaoPagamentoCompra::abreGrupo));

    grdCondicoes = new ui::DbGrid(Panel_Client);
    grdCondicoes->setObjectName(QStringLiteral("grdCondicoes"));
    grdCondicoes->setQuery(MainTable);
    grdCondicoes->setReadOnly(true);
    grdCondicoes->setFitColumnsToWidth(true);
    grdCondicoes->addColumn({.name = QStringLiteral("grdCondicoesID"), .fieldName = QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), .width = 60});
    grdCondicoes->addColumn({.name = QStringLiteral("grdCondicoesDESCRICAO"), .fieldName = QStringLiteral("DESCRICAO"), .width = 300});
    grdCondicoes->addColumn({.name = QStringLiteral("grdCondicoesDESCONTO"), .fieldName = QStringLiteral("DESCONTO"), .width = 80,
                             .displayFormat = QStringLiteral(",0.00")});
    clientLayout()->addWidget(grdCondicoes, 1);
    Grid = grdCondicoes;
    connect(grdCondicoes, &ui::DbGrid::titleClicked, this,
            [this](int coluna) { platform::guard(this, [this, coluna] { CliqueTitulo(grdCondicoes, coluna); }); });
    connect(grdCondicoes->view(), &QTableView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled())
            B_Altera->click();
    });

    // The detail form gets the query itself and puts its own beforePost check on it, so MainTable
    // must be fully set up by now.
    F_CondicaoPagamentoCompraDetalhe = new TF_CondicaoPagamentoCompraDetalhe(this, *MainTable);
    TF_CondicaoPagamentoCompra::retranslate();
}

void TF_CondicaoPagamentoCompra::retranslate()
{
    TF_EntryGrid5::retranslate();
    setWindowTitle(Cotacao::tr("Condições Pagamento"));
    lblGrupo_->setText(Cotacao::tr("Grupo"));
    // The combo is still empty when the constructor calls this. Later, item 0 is the global group,
    // and the other items are supplier names from the database, which are not translated.
    if (cmbGrupo->count() > 0)
        cmbGrupo->setItemText(0, Cotacao::tr("Globais"));
    const std::pair<const char*, const char*> titulos[] = {{"grdCondicoesID", QT_TRANSLATE_NOOP("Cotacao", "Código")},
                                                           {"grdCondicoesDESCRICAO", QT_TRANSLATE_NOOP("Cotacao", "Descrição")},
                                                           {"grdCondicoesDESCONTO", QT_TRANSLATE_NOOP("Cotacao", "Desconto(%)")}};
    for (const auto& [coluna, titulo] : titulos)
        grdCondicoes->setColumnCaption(grdCondicoes->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
}

void TF_CondicaoPagamentoCompra::FormShow()
{
    // The groups come first because they leave MainTable closed with its parameter set, before the
    // base form does its part.
    carregaGrupos();
    TF_EntryGrid5::FormShow();
}

void TF_CondicaoPagamentoCompra::carregaGrupos(double codigo)
{
    cmbGrupo->clear();
    cmbGrupo->addItem(Cotacao::tr("Globais"), 0);
    Q_Grupo.close();
    Q_Grupo.open();
    for (Q_Grupo.first(); !Q_Grupo.eof(); Q_Grupo.next())
        cmbGrupo->addItem(Q_Grupo.fieldByName(QStringLiteral("razao_social")).asString(),
                          Q_Grupo.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    // findData gives -1 when the group has gone, for instance after its last condition was
    // deleted; max(0, -1) then falls back to item 0, the global group.
    cmbGrupo->setCurrentIndex(std::max(0, cmbGrupo->findData(codigo)));
    MainTable->close();
    MainTable->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(cmbGrupo->currentData().toDouble());
}

void TF_CondicaoPagamentoCompra::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    // The chosen code is passed by value, read before carregaGrupos clears the combo, so the
    // choice survives the refill. The call leaves MainTable closed, hence abreGrupo after it.
    carregaGrupos(cmbGrupo->currentData().toDouble());
    abreGrupo();
}

void TF_CondicaoPagamentoCompra::abreGrupo()
{
    MainTable->close();
    MainTable->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(cmbGrupo->currentData().toDouble());
    MainTable->open();
    // The new group may have no conditions, so the buttons are set again after the opening.
    Ativa_Desativa_Botoes();
}

void TF_CondicaoPagamentoCompra::B_NovoClick() { F_CondicaoPagamentoCompraDetalhe->NovoRegistro(MainTable); }

void TF_CondicaoPagamentoCompra::B_AlteraClick() { F_CondicaoPagamentoCompraDetalhe->AlteraRegistro(MainTable); }

void TF_CondicaoPagamentoCompra::B_ExcluiClick() { F_CondicaoPagamentoCompraDetalhe->ExcluiRegistro(MainTable, true, 0); }
