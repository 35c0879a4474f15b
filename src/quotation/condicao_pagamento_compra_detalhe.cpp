/*
 * Edits one payment condition, held in the list form's query, together with its installments in
 * Q_Parcelas. An installment needs a stored condition, so starting one on a new condition saves
 * that condition first. Each installment is checked and written as it is posted, while the rule
 * that the shares must reach 100% waits until the window closes, since it cannot hold during
 * entry. Checks refuse by way of RecusaCotacao, and the event handlers run under platform::guard,
 * whose result decides whether the window may close.
 */
#include "condicao_pagamento_compra_detalhe.h"

#include "framework/pesquisa_global2.h"
#include "framework/tecla_f3.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "recusa.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kId = QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA");
const QString kForma = QStringLiteral("CODIGO_FORMA_PAGAMENTO");
const QString kFornecedor = QStringLiteral("CODIGO_FORNECEDOR");

// The generic lookup over a statement of sql/condicao_pagamento/, searching the column
// `coluna` with the third operator of its list ("Finalizado"); the code picked, NULL when
// cancelled.
QVariant pesquisaCodigo(const char* instrucao, int coluna)
{
    return F_PesquisaGlobal2->Open(SqlCotacao(QStringLiteral("condicao_pagamento/") + QLatin1String(instrucao)).join(QLatin1Char('\n')), 1,
                                   coluna, 3, pgWordSearch);
}

bool editando(const db::Query& q) { return q.state() == db::State::Edit || q.state() == db::State::Insert; }

}  // namespace

QVariant ProximoIdCondicao(const char* sequencia)
{
    // The sequence's name travels as a parameter, so one statement serves the keys of both the
    // conditions and their installments.
    const auto proximo = InstrucaoCotacao(QStringLiteral("condicao_pagamento/proximo_id"));
    proximo->paramByName(QStringLiteral("sequencia")).setAsString(QLatin1String(sequencia));
    proximo->open();
    return proximo->field(0).value();
}

TF_CondicaoPagamentoCompraDetalhe::TF_CondicaoPagamentoCompraDetalhe(QWidget* parent, db::Query& condicoes) : TF_DetailGrid5(parent)
{
    // Borrowed from the list form, not owned: what is edited here is the list's current row.
    MainTable = &condicoes;
    setObjectName(QStringLiteral("F_CondicaoPagamentoCompraDetalhe"));
    resize(600, 420);
    Q_Parcelas.setParent(this);
    Q_Parcelas.setObjectName(QStringLiteral("Q_Parcelas"));
    Q_Parcelas.setSql(SqlCotacao(QStringLiteral("condicao_pagamento/parcelas")));
    UPD_Parcelas.insertSql = SqlCotacao(QStringLiteral("condicao_pagamento/parcela_insere"));
    UPD_Parcelas.modifySql = SqlCotacao(QStringLiteral("condicao_pagamento/parcela_altera"));
    UPD_Parcelas.deleteSql = SqlCotacao(QStringLiteral("condicao_pagamento/parcela_exclui"));
    // Posts and deletes are held in the query until applyUpdates sends them through UPD_Parcelas.
    // This is what lets a failed delete be taken back with cancelUpdates.
    Q_Parcelas.setCachedUpdates(true);
    Q_Parcelas.setUpdateObject(&UPD_Parcelas);
    Q_Parcelas.onNewRecord = [this](db::Query& q) { novaParcela(q); };
    // Both checks run before the row is written, so their statements receive the row's values as
    // parameters instead of finding them in the table.
    Q_Parcelas.beforePost = [this](db::Query& q) {
        validaFormaRepetida(q);
        validaPercentual(q);
    };
    // Each row is written at once, because the check on closing passes only the condition's key
    // and so depends on shares already stored.
    Q_Parcelas.afterPost = [](db::Query& q) {
        q.applyUpdates();
        q.commitUpdates();
    };
    // The signal comes for other fields too, so it is filtered by name. formaPagamentoAlterada
    // writes the description and the date, which raises it again, but under names that stop here,
    // so there is no loop.
    connect(&Q_Parcelas, &db::Query::fieldChanged, this, [this](db::Field* campo) {
        if (campo->name().compare(kForma, Qt::CaseInsensitive) == 0)
            formaPagamentoAlterada();
    });

    auto* cabecalho = new QGridLayout;
    // Puts the label at the given row and the editor one row below, so the fields take rows in
    // pairs: row 0 gives label 0 and editor 1, row 2 gives label 2 and editor 3. The source text
    // is kept in textos_ for retranslate.
    const auto editor = [&](const char* nome, const char* campo, const char* texto, int linha, int coluna) {
        auto* e = new ui::DbEdit(Panel_Client);
        e->setObjectName(QLatin1String(nome));
        e->setField(&condicoes, QLatin1String(campo));
        if (texto) {
            auto* rotulo = new QLabel(Panel_Client);
            rotulo->setBuddy(e);
            textos_.append({rotulo, texto});
            cabecalho->addWidget(rotulo, linha, coluna);
        }
        cabecalho->addWidget(e, linha + 1, coluna);
        return e;
    };
    edtCodigo = editor("edtCodigo", "ID_CONDICAO_PAGAMENTO_COMPRA", QT_TRANSLATE_NOOP("Cotacao", "Código"), 0, 0);
    edtDescricao = editor("edtDescricao", "DESCRICAO", QT_TRANSLATE_NOOP("Cotacao", "Descrição"), 0, 1);
    edtDesconto = editor("edtDesconto", "DESCONTO", QT_TRANSLATE_NOOP("Cotacao", "Desconto"), 0, 2);
    cabecalho->addWidget(new QLabel(QStringLiteral("%"), Panel_Client), 1, 3);
    edtFornecedor = editor("edtFornecedor", "CODIGO_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Fornecedor"), 2, 0);
    edtRazaoSocial = editor("edtRazaoSocial", "razao_social_fornecedor", nullptr, 2, 1);
    cabecalho->addWidget(edtRazaoSocial, 3, 1, 1, 3);
    // The code comes from a sequence and the name from the supplier lookup, so neither is typed
    // and the focus passes them by.
    for (ui::DbEdit* somenteLeitura : {edtCodigo, edtRazaoSocial}) {
        somenteLeitura->setReadOnly(true);
        somenteLeitura->setFocusPolicy(Qt::NoFocus);
    }
    edtDescricao->setMaxLength(200);
    edtFornecedor->onExit = [this](QObject*) { fornecedorSaida(); };
    btnFornecedor = new QToolButton(Panel_Client);
    btnFornecedor->setObjectName(QStringLiteral("btnFornecedor"));
    btnFornecedor->setText(QStringLiteral("..."));
    btnFornecedor->setFocusPolicy(Qt::NoFocus);
    auto* codigoFornecedor = new QHBoxLayout;
    // The helper has already placed the supplier's editor alone at row 3, column 0. It is taken
    // out so that the cell can hold a layout with the editor and its button side by side.
    cabecalho->removeWidget(edtFornecedor);
    codigoFornecedor->addWidget(edtFornecedor);
    codigoFornecedor->addWidget(btnFornecedor);
    cabecalho->addLayout(codigoFornecedor, 3, 0);
    new TeclaF3(edtFornecedor, btnFornecedor);
    connect(btnFornecedor, &QToolButton::clicked, this, platform::guarded(this, &TF_CondicaoPagamentoCompraDetalhe::btnFornecedorClick));
    // Hung on the list's own query, so a post of the condition passes the check whichever form
    // starts it. The hook captures this form, so the query must not post once the form is gone.
    condicoes.beforePost = [this](db::Query&) { validaCondicao(); };
    cabecalho->setColumnStretch(1, 1);
    clientLayout()->addLayout(cabecalho);

    grupoParcelas_ = new QGroupBox(Panel_Client);
    auto* parcelas = new QGridLayout(grupoParcelas_);
    grdParcelas = new ui::DbGrid(grupoParcelas_);
    grdParcelas->setObjectName(QStringLiteral("grdParcelas"));
    grdParcelas->setQuery(&Q_Parcelas);
    grdParcelas->setFitColumnsToWidth(true);
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasFORMA"), .fieldName = kForma, .width = 90});
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasDESCRICAO"), .fieldName = QStringLiteral("descricao_forma_pagamento"),
                            .width = 220, .readOnly = true});
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasPERCENTUAL"), .fieldName = QStringLiteral("PERCENTUAL_PAGAMENTO"),
                            .width = 90, .displayFormat = QStringLiteral(",0.00%")});
    grdParcelas->addColumn({.name = QStringLiteral("grdParcelasDATA"), .fieldName = QStringLiteral("DATA"), .width = 90,
                            .displayFormat = QStringLiteral("dd/mm/yyyy")});
    grdParcelas->view()->setContextMenuPolicy(Qt::ActionsContextMenu);
    grdParcelas->view()->addActions({Adiciona1, Exclui1});
    grdParcelas->view()->installEventFilter(this);
    // Only a move within one row counts as leaving a column: going from column 2 to 3 of the same
    // row calls colunaDeixada(2), while a change of row, or the first cell to become current,
    // calls nothing. The guard keeps exceptions from passing through Qt's signal delivery.
    connect(grdParcelas->view()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual, const QModelIndex& anterior) {
                if (anterior.isValid() && atual.row() == anterior.row())
                    platform::guard(this, [&] { colunaDeixada(anterior.column()); });
            });
    btnIncluiParcela = new QPushButton(grupoParcelas_);
    btnIncluiParcela->setObjectName(QStringLiteral("btnIncluiParcela"));
    btnExcluiParcela = new QPushButton(grupoParcelas_);
    btnExcluiParcela->setObjectName(QStringLiteral("btnExcluiParcela"));
    parcelas->addWidget(grdParcelas, 0, 0, 3, 1);
    parcelas->addWidget(btnIncluiParcela, 0, 1);
    parcelas->addWidget(btnExcluiParcela, 1, 1);
    clientLayout()->addWidget(grupoParcelas_, 1);
    connect(btnIncluiParcela, &QPushButton::clicked, this, platform::guarded(this, &TF_CondicaoPagamentoCompraDetalhe::btnIncluiParcelaClick));
    connect(btnExcluiParcela, &QPushButton::clicked, this, platform::guarded(this, &TF_CondicaoPagamentoCompraDetalhe::btnExcluiParcelaClick));
    // The menu actions click the buttons, so both ways share one path.
    connect(Adiciona1, &QAction::triggered, btnIncluiParcela, &QPushButton::click);
    connect(Exclui1, &QAction::triggered, btnExcluiParcela, &QPushButton::click);
    FirstTabField = edtDescricao;
    TF_CondicaoPagamentoCompraDetalhe::retranslate();
}

void TF_CondicaoPagamentoCompraDetalhe::retranslate()
{
    TF_DetailGrid5::retranslate();
    setWindowTitle(Cotacao::tr("Detalhes Condição Pagamento"));
    grupoParcelas_->setTitle(Cotacao::tr("Parcelas"));
    btnIncluiParcela->setText(Cotacao::tr("Inclui Itens Pedido"));
    btnExcluiParcela->setText(Cotacao::tr("Exclui Itens Pedido"));
    for (const auto& [rotulo, texto] : textos_)
        rotulo->setText(Cotacao::tr(texto));
    const std::pair<const char*, const char*> titulos[] = {{"grdParcelasFORMA", QT_TRANSLATE_NOOP("Cotacao", "Forma Pagamento")},
                                                           {"grdParcelasDESCRICAO", QT_TRANSLATE_NOOP("Cotacao", "Descrição")},
                                                           {"grdParcelasPERCENTUAL", QT_TRANSLATE_NOOP("Cotacao", "Percentual")},
                                                           {"grdParcelasDATA", QT_TRANSLATE_NOOP("Cotacao", "Data")}};
    for (const auto& [coluna, titulo] : titulos)
        grdParcelas->setColumnCaption(grdParcelas->findColumn(QLatin1String(coluna)), Cotacao::tr(titulo));
}

QVariant TF_CondicaoPagamentoCompraDetalhe::idCondicao() const { return MainTable->fieldByName(kId).value(); }

void TF_CondicaoPagamentoCompraDetalhe::FormShow()
{
    // The form is built once and shown for many conditions, so the installments are reloaded at
    // each showing. A new condition already has its key by then and simply finds no rows.
    Q_Parcelas.close();
    Q_Parcelas.paramByName(QStringLiteral("id_condicao_pagamento_compra")).setValue(idCondicao());
    Q_Parcelas.open();
}

void TF_CondicaoPagamentoCompraDetalhe::btnIncluiParcelaClick()
{
    grdParcelas->setFocus();
    // Appending runs novaParcela, which may save the condition before the row is filled in. The
    // cursor then goes to column 0, the payment form, where entry begins.
    Q_Parcelas.append();
    grdParcelas->view()->setCurrentIndex(grdParcelas->view()->model()->index(Q_Parcelas.currentRow(), 0));
}

void TF_CondicaoPagamentoCompraDetalhe::novaParcela(db::Query& parcelas)
{
    // A condition still being inserted has no stored row for the installment to refer to. It is
    // saved and taken up again for editing before its key is used below; one that is merely being
    // changed is already stored.
    if (MainTable->state() == db::State::Insert) {
        Grava();
        Altera();
    }
    parcelas.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA_I")).setValue(ProximoIdCondicao("kolmo_mat.sq_condicao_pagamento_compra_i"));
    parcelas.fieldByName(kId).setValue(idCondicao());
    parcelas.fieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO")).setValue(0);
}

void TF_CondicaoPagamentoCompraDetalhe::validaFormaRepetida(db::Query& parcelas)
{
    // Without a payment form there is nothing to compare yet.
    if (parcelas.fieldByName(kForma).isNull())
        return;
    const auto repetida = InstrucaoCotacao(QStringLiteral("condicao_pagamento/forma_repetida"));
    // The parameters bear the fields' names, so one loop fills them. The installment's own key
    // goes along so that the row can be told from the others.
    for (const char* campo : {"id_condicao_pagamento_compra", "id_condicao_pagamento_compra_i", "codigo_forma_pagamento"})
        repetida->paramByName(QLatin1String(campo)).setValue(parcelas.fieldByName(QLatin1String(campo)).value());
    repetida->paramByName(QStringLiteral("descricao")).setAsString(MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString());
    repetida->open();
    // A returned row means refusal, and its first field is the message itself, which is why the
    // condition's description was passed in.
    if (!repetida->isEmpty()) {
        grdParcelas->setFocus();
        RecusaCotacao(repetida->field(0).asString());
    }
}

void TF_CondicaoPagamentoCompraDetalhe::validaPercentual(db::Query& parcelas)
{
    const auto excedido = InstrucaoCotacao(QStringLiteral("condicao_pagamento/percentual_excedido"));
    for (const char* campo : {"id_condicao_pagamento_compra", "id_condicao_pagamento_compra_i", "percentual_pagamento"})
        excedido->paramByName(QLatin1String(campo)).setValue(parcelas.fieldByName(QLatin1String(campo)).value());
    excedido->open();
    // Only an excess is refused here; a sum that falls short is normal during entry and is left to
    // validaParcelas.
    if (excedido->field(0).asBoolean()) {
        grdParcelas->setFocus();
        RecusaCotacao(Cotacao::tr("Soma do percentual não deve ultrapassar 100%"));
    }
}

void TF_CondicaoPagamentoCompraDetalhe::formaPagamentoAlterada()
{
    const auto forma = InstrucaoCotacao(QStringLiteral("condicao_pagamento/forma_pagamento"));
    forma->paramByName(QStringLiteral("codigo_forma_pagamento")).setValue(Q_Parcelas.fieldByName(kForma).value());
    forma->open();
    Q_Parcelas.fieldByName(QStringLiteral("descricao_forma_pagamento")).setValue(forma->fieldByName(QStringLiteral("descricao")).value());
    // Only a flag of "1" lets the installment carry a date. With any other value a date left from
    // the previous form is cleared, so it is not stored with a form that takes none.
    const bool comData = forma->fieldByName(QStringLiteral("data")).asString() == QLatin1String("1");
    if (!comData && !Q_Parcelas.fieldByName(QStringLiteral("DATA")).isNull())
        Q_Parcelas.fieldByName(QStringLiteral("DATA")).clear();
    // The lock belongs to the whole grid column, not to the row, so it reflects the installment
    // for which this method last ran.
    grdParcelas->setColumnReadOnly(grdParcelas->findColumn(QStringLiteral("grdParcelasDATA")), !comData);
}

void TF_CondicaoPagamentoCompraDetalhe::colunaDeixada(int coluna)
{
    if (!editando(Q_Parcelas) || Q_Parcelas.fieldByName(kForma).isNull())
        return;
    // The date column may still be locked or open for another installment, so its state is renewed
    // for this row before it is read below.
    formaPagamentoAlterada();
    const int percentual = grdParcelas->findColumn(QStringLiteral("grdParcelasPERCENTUAL"));
    if (coluna != percentual)
        return;
    QTableView* grade = grdParcelas->view();
    const auto voltaAoPercentual = [&] { grade->setCurrentIndex(grade->model()->index(Q_Parcelas.currentRow(), percentual)); };
    // Either way out of the share can fail: the direct check, or the post, whose beforePost runs
    // the same check. Both bring the cursor back to the share.
    try {
        // The form takes a date, so the sum is checked now but the row stays in editing for the
        // date to be typed.
        if (!grdParcelas->column(grdParcelas->findColumn(QStringLiteral("grdParcelasDATA"))).readOnly) {
            validaPercentual(Q_Parcelas);
            return;
        }
        // Fast entry: a form without a date ends its installment at the share.
        Q_Parcelas.post();
    } catch (...) {
        // Going back is itself a move within the row and calls this method again, with the column
        // just entered. After 2 to 3 and back, that is column 3, not the share, so the inner call
        // only refreshes the form and ends.
        voltaAoPercentual();
        throw;
    }
    // Outside the try, because the finished installment is already posted and a failure to start
    // the next one must not send the cursor back. If the shares are already complete, the extra
    // row stays without a form and validaParcelas discards it on closing.
    btnIncluiParcelaClick();
}

void TF_CondicaoPagamentoCompraDetalhe::fornecedorSaida()
{
    if (edtFornecedor->text().trimmed().isEmpty())
        return;
    const auto fornecedor = InstrucaoCotacao(QStringLiteral("condicao_pagamento/fornecedor"));
    fornecedor->paramByName(QStringLiteral("codigo_fornecedor")).setValue(MainTable->fieldByName(kFornecedor).value());
    fornecedor->open();
    if (!fornecedor->isEmpty()) {
        MainTable->fieldByName(QStringLiteral("razao_social_fornecedor")).setValue(fornecedor->field(0).value());
        // The code stays in the record even if the entity is refused here; validaCondicao repeats
        // the check when the condition is posted.
        verificaEntidade();
        return;
    }
    // An unknown code is removed together with the name before the refusal, so the record does not
    // keep either.
    MainTable->fieldByName(kFornecedor).clear();
    MainTable->fieldByName(QStringLiteral("razao_social_fornecedor")).clear();
    RecusaCotacao(Cotacao::tr("Fornecedor inexistente ou inativo!"));
}

void TF_CondicaoPagamentoCompraDetalhe::validaCondicao()
{
    const db::Field& fornecedor = MainTable->fieldByName(kFornecedor);
    // Null and 0 both mark a global condition, which has no supplier to check. For the others the
    // check is repeated at the post, which also covers a supplier not touched during this editing.
    if (!fornecedor.isNull() && fornecedor.asFloat() != 0)
        verificaEntidade();
}

void TF_CondicaoPagamentoCompraDetalhe::verificaEntidade()
{
    // The active state belongs to the entity, not to the supplier, so the supplier's code is first
    // turned into its id_entidade.
    const QVariant entidade = BuscaValor(QStringLiteral("kolmo_mat.fornecedor"), QStringLiteral("id_entidade"), QStringLiteral("codigo_fornecedor"),
                                         QString(), MainTable->fieldByName(kFornecedor).value());
    if (EntidadeAtiva(entidade.toDouble()) == 0)
        RecusaCotacao(Cotacao::tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

void TF_CondicaoPagamentoCompraDetalhe::btnFornecedorClick()
{
    edtFornecedor->setFocus();
    const QVariant codigo = pesquisaCodigo("pesquisa_fornecedor", 1);
    if (codigo.isNull())
        return;
    if (!editando(*MainTable))
        MainTable->edit();
    MainTable->fieldByName(kFornecedor).setValue(codigo);
    // A picked code takes the same path as a typed one, which fills in the name and checks the
    // entity.
    fornecedorSaida();
}

bool TF_CondicaoPagamentoCompraDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // F3 opens the lookup only on the payment form's column. Returning true consumes the key so
    // the grid does not handle it as well; everything else goes on to the base form.
    if (watched == grdParcelas->view() && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3
        && grdParcelas->view()->currentIndex().column() == grdParcelas->findColumn(QStringLiteral("grdParcelasFORMA"))) {
        platform::guard(this, [this] { pesquisaFormaPagamento(); });
        return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_CondicaoPagamentoCompraDetalhe::pesquisaFormaPagamento()
{
    // A cell being typed in gives its text to the installment before the lookup.
    QTableView* grade = grdParcelas->view();
    // commitData and closeEditor are protected slots of the Qt view, so they are called by name.
    // NoHint closes the editor without moving to another cell, a move that would count as leaving
    // the column.
    if (QWidget* editor = grade->indexWidget(grade->currentIndex())) {
        QMetaObject::invokeMethod(grade, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(grade, "closeEditor", Q_ARG(QWidget*, editor), Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    const QVariant codigo = pesquisaCodigo("pesquisa_forma_pagamento", 2);
    if (codigo.isNull())
        return;
    // With no installments the lookup starts the first one, by way of novaParcela; otherwise the
    // current row is put into editing. A row already being edited is used as it is.
    if (Q_Parcelas.isEmpty() && !editando(Q_Parcelas))
        Q_Parcelas.append();
    else if (!editando(Q_Parcelas))
        Q_Parcelas.edit();
    // Setting the field raises fieldChanged, and formaPagamentoAlterada then fills in the
    // description and settles the date column.
    Q_Parcelas.fieldByName(kForma).setValue(codigo);
}

void TF_CondicaoPagamentoCompraDetalhe::btnExcluiParcelaClick()
{
    if (Q_Parcelas.isEmpty() || !platform::askYesNo(Cotacao::tr("Deseja excluir registro?")))
        return;
    try {
        // The transaction lives inside the try, so it has already ended when the handler runs and
        // cancelUpdates puts the row back in the grid.
        db::Transaction transacao(Q_Parcelas.connection());
        Q_Parcelas.deleteRecord();
        Q_Parcelas.applyUpdates();
        transacao.commit();
    } catch (...) {
        Q_Parcelas.cancelUpdates();
        throw;
    }
    // Only after the commit is the held delete forgotten; done earlier, a failed commit would
    // leave cancelUpdates nothing to restore.
    Q_Parcelas.commitUpdates();
}

void TF_CondicaoPagamentoCompraDetalhe::validaParcelas()
{
    if (editando(Q_Parcelas)) {
        // A row without a payment form is the blank one that fast entry leaves behind, so it is
        // dropped. Any other is posted, with its checks, and a refusal there also keeps the window
        // open.
        if (Q_Parcelas.fieldByName(kForma).isNull())
            Q_Parcelas.cancel();
        else
            Q_Parcelas.post();
    }
    // A condition without installments is allowed; the 100% rule applies from the first one on.
    if (Q_Parcelas.isEmpty())
        return;
    // Must follow the post above: the statement receives only the condition's key, so a row still
    // in editing would not be counted. Stored shares of 60 and 30 are refused, 60 and 40 pass.
    const auto completo = InstrucaoCotacao(QStringLiteral("condicao_pagamento/percentual_completo"));
    completo->paramByName(QStringLiteral("id_condicao_pagamento_compra")).setValue(idCondicao());
    completo->open();
    if (!completo->field(0).asBoolean())
        RecusaCotacao(Cotacao::tr("Soma do percentual das parcelas não atingiu 100%"));
}

void TF_CondicaoPagamentoCompraDetalhe::closeEvent(QCloseEvent* event)
{
    // Before the base form's handling, which hides the window once it accepts.
    if (Q_Parcelas.isActive() && !platform::guard(this, [this] { validaParcelas(); })) {
        // A false result from the guard means a check failed. Ignoring the event keeps the window
        // open for the user to correct the installments.
        event->ignore();
        return;
    }
    TF_DetailGrid5::closeEvent(event);
}
