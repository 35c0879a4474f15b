// The commercial terms of a supplier column: bindings, totals, saving, closing the quotation.
#include "coluna_fornecedor.h"
#include "condicao_pagamento_compra.h"
#include "cotacao_compra_detalhe.h"
#include "framework/pesquisa_global2.h"
#include "framework/tecla_f3.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_combo_box.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "platform/widgets/db_text.h"
#include "recusa.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <cmath>

namespace {

// Amounts computed in binary floating point lose their last digits' noise here, not their cents.
double limpa(double valor) { return std::round(valor * 1e8) / 1e8; }

// Reads a field of the row as a number, for the sums and statement parameters below.
double campo(const db::Query& q, const char* nome) { return q.fieldByName(QLatin1String(nome)).asFloat(); }

// True for the area itself and for its descendants at any depth. A null widget, as when the focus
// comes from outside the application, counts as outside.
bool dentro(const QWidget* w, const QWidget* area) { return w && (w == area || area->isAncestorOf(w)); }

// The generic lookup over a statement of sql/ whose first column is the code, searching the
// description with "Contendo"; NULL when cancelled.
QVariant pesquisaCodigo(const char* instrucao)
{
    return F_PesquisaGlobal2->Open(SqlCotacao(QLatin1String(instrucao)).join(QLatin1Char('\n')), 1, 2, 1, pgWordSearch);
}

}  // namespace

// Binds the column's widgets to Q_Fornecedor and installs the events that carry a participant's
// save. A post runs antesDeGravar, which fills derived fields and may refuse, and then aposGravar,
// which writes to the database. The exit handlers fill in descriptions and recompute the total as
// the buyer moves between fields.
void ColunaFornecedor::liga()
{
    db::Query* f = &Q_Fornecedor;
    edtLocalEntrega->setField(f, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    txtLocalEntrega->setField(f, QStringLiteral("DESCRICAO_LOCAL"));
    edtPrazoEntrega->setField(f, QStringLiteral("PRAZO_ENTREGA"));
    edtValidade->setField(f, QStringLiteral("DATA_VALIDADE"));
    cmbPrazoPagamento->setListSource(&Q_PrazoPagamento, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), QStringLiteral("DESCRICAO"));
    cmbPrazoPagamento->setField(f, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    edtMoeda->setField(f, QStringLiteral("CODIGO_MOEDA"));
    txtMoeda->setField(f, QStringLiteral("DESCRICAO_MOEDA"));
    rdgFretePorConta->setField(f, QStringLiteral("TIPO_FRETE"));
    edtValorFrete->setField(f, QStringLiteral("VALOR_FRETE"));
    edtObservacao->setField(f, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    edtDesconto->setField(f, QStringLiteral("DESCONTO"));
    edtTipoDesconto->setField(f, QStringLiteral("DESCRICAO_TIPO_DESCONTO"));
    edtAcrescimo->setField(f, QStringLiteral("ACRESCIMO"));
    edtTipoAcrescimo->setField(f, QStringLiteral("DESCRICAO_TIPO_ACRESCIMO"));
    txtCifraMoeda->setField(f, QStringLiteral("CIFRA_MOEDA"));
    txtValorTotal->setField(f, QStringLiteral("VALOR_TOTAL"));
    txtValorTotal->setDisplayFormat(QStringLiteral(",0.00"));

    f->afterOpen = [this](db::Query&) { aposAbrir(); };
    f->beforePost = [this](db::Query&) { antesDeGravar(); };
    f->afterPost = [this](db::Query&) { aposGravar(); };

    // Shared by the five fields that enter the total. ValorTotalFornecedor puts the participant in
    // edit if it is not, so leaving one of these fields starts an edit even when nothing was
    // typed.
    const auto total = [this](QObject*) { ValorTotalFornecedor(); };
    edtValorFrete->onExit = total;
    edtDesconto->onExit = total;
    edtTipoDesconto->onExit = total;
    edtAcrescimo->onExit = total;
    edtTipoAcrescimo->onExit = total;
    edtMoeda->onExit = [this](QObject*) { moedaSaida(); };
    edtLocalEntrega->onExit = [this](QObject*) { localEntregaSaida(); };
    cmbPrazoPagamento->onExit = [this](QObject*) { condicaoPagamentoSaida(); };
    rdgFretePorConta->onChange = [this](QObject*) { fretePorContaClick(); };
    new TeclaF3(edtMoeda, btnMoeda);
    new TeclaF3(edtLocalEntrega, btnLocalEntrega);
    connect(btnMoeda, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::pesquisaMoeda));
    connect(btnLocalEntrega, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::pesquisaLocalEntrega));
    connect(btnCadastroPrazoPagamento, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::cadastroCondicoesPagamento));
    connect(btnEncerrarCotacao, &QPushButton::clicked, this, platform::guarded(this, &ColunaFornecedor::EncerrarCotacao));
    ligaAnexo();

    // The remembered condition, the participant saved when the focus leaves its terms, and the
    // material row saved when it leaves the price grid (while there is no winner).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        // Taken on entering the box, so that condicaoPagamentoSaida can tell a changed condition
        // from one merely visited. The value lives in the map and is shared by its columns; the
        // box entered last sets it.
        if (agora == cmbPrazoPagamento)
            mapa_.oldCondicaoPagamento = cmbPrazoPagamento->keyValue();
        // A null agora means that no widget of the application has the focus, for instance after
        // switching to another program; nothing is saved then. Moving between two widgets of the
        // panel does not save either.
        if (dentro(antes, PanelFornecedorDados) && !dentro(agora, PanelFornecedorDados) && agora)
            platform::guard(this, [this] { salva(); });
        if (dentro(antes, cxGridFor) && !dentro(agora, cxGridFor) && agora)
            platform::guard(this, [this] {
                if (!mapa_.existemVencedores())
                    mapa_.salvaMaterial();
            });
    });

    // A winning cell: with several winners per material the row's own flag of the column, else
    // the row's first winning position.
    cxGridFor->setCellStyleHook([this](const ui::GridCell& cell, ui::CellStyle& style) {
        // The column's colour comes first and stays when the material query is being rebuilt,
        // because the winner fields are not read during that time.
        style.background = corColuna();
        if (mapa_.FConsultandoMaterial)
            return;
        // For column 2, the first form asks whether VENCEDOR_2 is 1 and the second whether
        // VENCEDOR is 2.
        const bool vencedor = mapa_.permiteVariosVencedores() ? cell.number(QStringLiteral("VENCEDOR_") + QString::number(k)) == 1
                                                              : cell.number(QStringLiteral("VENCEDOR")) == k;
        if (vencedor) {
            style.background = corVencedor();
            style.text = Qt::blue;
            style.bold = true;
        }
    });
}

// Recomputes the total as items plus freight plus surcharge minus discount, and leaves the
// participant in edit without posting. With items of 1000, freight 50, a discount of 10 marked "%"
// and a surcharge of 20 without the mark, it gives 50 + 1000 + 20 - 100 = 970.
void ColunaFornecedor::ValorTotalFornecedor()
{
    db::Query& f = Q_Fornecedor;
    if (f.state() != db::State::Edit && f.state() != db::State::Insert)
        f.edit();
    // The item total is read by a statement of its own, so prices still being typed in the grid
    // are not in it until the material row is saved.
    const auto itens = InstrucaoCotacao(QStringLiteral("total_itens_participante"));
    itens->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
    itens->open();
    const double totalItens = itens->field(0).asFloat();
    const auto parcela = [&f, totalItens](const char* valor, const char* tipo) {
        const double v = campo(f, valor);
        if (v == 0)
            return 0.0;
        // A type text starting with "%" makes the value a percentage of the items alone, freight
        // excluded; other texts, an empty one included, make it an amount. A zero value returns
        // above without looking at the type.
        return f.fieldByName(QLatin1String(tipo)).asString().startsWith(QLatin1Char('%')) ? v / 100 * totalItens : v;
    };
    const double desconto = parcela("desconto", "descricao_tipo_desconto");
    const double acrescimo = parcela("acrescimo", "descricao_tipo_acrescimo");
    f.fieldByName(QStringLiteral("valor_total")).setValue(limpa(campo(f, "valor_frete") + totalItens + acrescimo - desconto));
}

// A participant the buyer is editing recomputes its total in the edit (its save writes it); any
// other just shows the total the server wrote, without being put in edit.
void ColunaFornecedor::participanteGravado(double valorTotal)
{
    if (!temParticipante())
        return;
    if (emEdicao())
        ValorTotalFornecedor();
    else
        Q_Fornecedor.refreshValue(QStringLiteral("valor_total"), valorTotal);
}

// Posts the participant when it is in edit and does nothing otherwise, so callers need not check
// first. The post runs the checks of antesDeGravar and the database write of aposGravar, and a
// refusal from either reaches the caller.
void ColunaFornecedor::salva()
{
    if (emEdicao())
        Q_Fornecedor.post();
}

void ColunaFornecedor::antesDeGravar()
{
    // The conversion flag follows the participant's new currency: the material statement reads
    // it with the participants when it is rebuilt after this save.
    db::Query& f = Q_Fornecedor;
    // The first entry of the box gives "I" and the second "E"; any other index, including -1 for
    // no selection, gives "W".
    const int envio = ComboProposta->currentIndex();
    f.fieldByName(QStringLiteral("FORMATO_ENVIO")).setValue(envio == 0 ? QStringLiteral("I") : envio == 1 ? QStringLiteral("E") : QStringLiteral("W"));
    // Derives the stored type from the text the buyer sees, by the same "%" test that
    // ValorTotalFornecedor uses. The two must agree, or the stored type would contradict the
    // total; an empty text becomes "V".
    const auto tipo = [&f](const char* descricao) {
        return f.fieldByName(QLatin1String(descricao)).asString().startsWith(QLatin1Char('%')) ? QStringLiteral("P") : QStringLiteral("V");
    };
    f.fieldByName(QStringLiteral("tipo_desconto")).setValue(tipo("descricao_tipo_desconto"));
    f.fieldByName(QStringLiteral("tipo_acrescimo")).setValue(tipo("descricao_tipo_acrescimo"));

    // The validity date is checked when a changed participant is closed and has a date. It is
    // compared with the server's date, not the workstation's, and today's date still passes.
    const db::Field& validade = f.fieldByName(QStringLiteral("DATA_VALIDADE"));
    if (f.isModified() && f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1 && !validade.isNull()
        && validade.asDate() < DataHoraServidor().date()) {
        // Undone before the refusal, so that the participant left in edit does not keep the closed
        // mark, including the one EncerrarCotacao has just set.
        f.fieldByName(QStringLiteral("encerrada")).setValue(0);
        RecusaCotacao(Cotacao::tr("A Data de Validade deve ser maior ou igual a data atual! "));
    }
    if (mapa_.existemVencedores())
        RecusaCotacao(Cotacao::tr("Não é possível alterar os dados, a cotação está encerrada!"), platform::MessageIcon::Information);
}

// The participant's update names every term it read: a participant another user changed since
// is refused and stays in edit with the typed terms.
void ColunaFornecedor::aposGravar()
{
    db::Query& f = Q_Fornecedor;
    try {
        db::Transaction transaction(f.connection());
        f.applyUpdates();
        transaction.commit();
    } catch (...) {
        // The row has already been posted locally when the write fails. It is put back in edit so
        // the terms can be corrected, and the error goes on to the caller.
        f.edit();
        throw;
    }
    // Comes after the database commit: the query's cached changes must not be marked as written
    // while the transaction can still fail.
    f.commitUpdates();
    mapa_.MontaConsultaMateriais();
}

// Toggles the participant between closed and open. Both directions need the payment condition and
// the delivery term, and both compare the flag on screen with the one in the database to notice
// another user's change. The new flag is saved by an ordinary post, so the checks of antesDeGravar
// apply here too.
void ColunaFornecedor::EncerrarCotacao()
{
    db::Query& f = Q_Fornecedor;
    // Saves the material row first, so that prices just typed are there when the check for prices
    // below queries the database.
    mapa_.salvaMaterial();
    if (f.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")).isNull() || f.fieldByName(QStringLiteral("PRAZO_ENTREGA")).isNull())
        RecusaCotacao(Cotacao::tr("É necessário informar os Prazos! "));
    f.edit();
    const auto encerradaNoBanco = [&f] {
        const auto atual = InstrucaoCotacao(QStringLiteral("encerrada_participante"));
        atual->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
        atual->open();
        return atual->field(0).asInteger();
    };
    if (f.fieldByName(QStringLiteral("encerrada")).asInteger() != 0) {
        // Closed on screen but open in the database means that another user reopened it. The edit
        // begun above is cancelled, so this stale row is not saved over that change.
        if (encerradaNoBanco() == 0) {
            f.cancel();
            RecusaCotacao(Cotacao::tr("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! "));
        }
        f.fieldByName(QStringLiteral("encerrada")).setValue(0);
    } else {
        const auto precos = InstrucaoCotacao(QStringLiteral("participante_com_precos"));
        precos->paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
        precos->open();
        if (precos->isEmpty())
            RecusaCotacao(Cotacao::tr("É necessário digitar os valores dos materiais !"));
        if (encerradaNoBanco() == 1) {
            f.cancel();
            RecusaCotacao(Cotacao::tr("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! "));
        }
        // Brings the total up to date with the saved items before the flag is set, so that the
        // same post stores both.
        ValorTotalFornecedor();
        f.fieldByName(QStringLiteral("encerrada")).setValue(1);
    }
    f.post();
    // Reads the participant afresh from the database after the save, which also runs aposAbrir
    // again.
    f.close();
    f.open();
    mapa_.HabilitaDesabilitaBotaoVencedor();
}

// Freight can be typed when the second option is chosen and the quotation is not closed. With
// another option, a participant in edit loses its freight: 120 becomes 0 and the total drops by
// 120.
void ColunaFornecedor::fretePorContaClick()
{
    db::Query& f = Q_Fornecedor;
    if (!temParticipante())
        return;
    const bool destinatario = rdgFretePorConta->itemIndex() == 1;
    const bool encerrada = f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
    // Outside an edit the stored freight is left as it is, so showing a participant does not
    // change it.
    if (!destinatario && emEdicao() && campo(f, "valor_frete") != 0)
        f.fieldByName(QStringLiteral("valor_frete")).setValue(0);
    edtValorFrete->setEnabled(destinatario && !encerrada);
    QPalette p = edtValorFrete->palette();
    p.setColor(QPalette::Base, destinatario && !encerrada ? QColor(Qt::white) : palette().color(QPalette::Button));
    edtValorFrete->setPalette(p);
    // Asked again here because ValorTotalFornecedor would otherwise start an edit on a participant
    // that is just being displayed.
    if (emEdicao())
        ValorTotalFornecedor();
}

// Fills in the currency's description and symbol from the code typed. An unknown code empties
// both, so the previous currency's texts do not remain. The statement must return the description
// first and the symbol second.
void ColunaFornecedor::moedaSaida()
{
    if (!emEdicao())
        return;
    const auto moeda = InstrucaoCotacao(QStringLiteral("moeda"));
    moeda->paramByName(QStringLiteral("codigo_indice")).setAsFloat(campo(Q_Fornecedor, "codigo_moeda"));
    moeda->open();
    Q_Fornecedor.fieldByName(QStringLiteral("descricao_moeda")).setValue(moeda->isEmpty() ? QVariant() : moeda->field(0).value());
    Q_Fornecedor.fieldByName(QStringLiteral("cifra_moeda")).setValue(moeda->isEmpty() ? QVariant() : moeda->field(1).value());
}

// Looks up the description of the delivery place by its code. It acts on a participant in edit,
// which is why pesquisaLocalEntrega starts the edit before calling it.
void ColunaFornecedor::localEntregaSaida()
{
    if (!emEdicao())
        return;
    Q_Fornecedor.fieldByName(QStringLiteral("descricao_local"))
        .setValue(BuscaValor(QStringLiteral("kolmo_mat.local_entrega"), QStringLiteral("descricao_local"),
                             QStringLiteral("sequencial_local_entrega"), QString(),
                             Q_Fornecedor.fieldByName(QStringLiteral("sequencial_local_entrega")).value()));
}

// Checks the chosen payment condition against this supplier, copies its description and may bring
// in its discount, then recomputes the total.
void ColunaFornecedor::condicaoPagamentoSaida()
{
    db::Query& f = Q_Fornecedor;
    if (!emEdicao())
        return;
    const db::Field& condicao = f.fieldByName(QStringLiteral("id_condicao_pagamento_compra"));
    // No condition chosen: the description goes, but a discount taken from an earlier condition
    // stays and still counts in the total.
    if (condicao.isNull() || condicao.asFloat() <= 0) {
        f.fieldByName(QStringLiteral("descricao_condicao_pagamento")).clear();
    } else {
        const auto lida = InstrucaoCotacao(QStringLiteral("condicao_pagamento_participante"));
        lida->paramByName(QStringLiteral("id_condicao_pagamento_compra")).setAsFloat(condicao.asFloat());
        lida->paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(campo(f, "codigo_fornecedor"));
        lida->open();
        if (lida->isEmpty()) {
            // Focus returns to the box before the refusal, so the buyer can choose again at once.
            // The lines below read the row that was found and rely on RecusaCotacao not returning.
            cmbPrazoPagamento->setFocus();
            RecusaCotacao(Cotacao::tr("Prazo Pagamento não localizado para o Fornecedor!"));
        }
        f.fieldByName(QStringLiteral("descricao_condicao_pagamento")).setValue(lida->fieldByName(QStringLiteral("descricao")).value());
        const double desconto = lida->fieldByName(QStringLiteral("desconto")).asFloat();
        const QVariant& anterior = mapa_.oldCondicaoPagamento;
        // The condition's discount is applied when the condition changed and has one. Going from 5
        // to 7 with a discount of 3 sets 3 and "%"; leaving the box still on 7 keeps a discount
        // the buyer typed by hand.
        const bool outra = db::isNullValue(anterior) || condicao.asFloat() != anterior.toDouble();
        if (outra && desconto > 0) {
            f.fieldByName(QStringLiteral("desconto")).setValue(desconto);
            f.fieldByName(QStringLiteral("descricao_tipo_desconto")).setValue(QStringLiteral("%"));
        }
    }
    ValorTotalFornecedor();
}

// Saves the pending material row, then lets the buyer pick a currency. The edit starts after a
// code is chosen, so cancelling the lookup does not start one.
void ColunaFornecedor::pesquisaMoeda()
{
    mapa_.salvaMaterial();
    edtMoeda->setFocus();
    const QVariant codigo = pesquisaCodigo("pesquisa_moeda");
    if (codigo.isNull())
        return;
    if (!emEdicao())
        Q_Fornecedor.edit();
    Q_Fornecedor.fieldByName(QStringLiteral("CODIGO_MOEDA")).setValue(codigo);
    // Called directly because setting the field from code is not an exit from the edit box;
    // without it the description and symbol would still be the old currency's.
    moedaSaida();
}

// Follows the same steps as pesquisaMoeda, for the delivery place.
void ColunaFornecedor::pesquisaLocalEntrega()
{
    mapa_.salvaMaterial();
    edtLocalEntrega->setFocus();
    const QVariant codigo = pesquisaCodigo("pesquisa_local_entrega");
    if (codigo.isNull())
        return;
    if (!emEdicao())
        Q_Fornecedor.edit();
    Q_Fornecedor.fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
    localEntregaSaida();
}

// The register of payment conditions, modally; afterwards the column offers what it holds now.
void ColunaFornecedor::cadastroCondicoesPagamento()
{
    mapa_.salvaMaterial();
    {
        TF_CondicaoPagamentoCompra cadastro(this);
        platform::dialogs().exec(cadastro);
    }
    // Reloads the payment conditions for this supplier after the dialog's block has ended, so that
    // entries added or changed there appear in the box.
    abrePrazos(Q_Fornecedor.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
}

// ---- what the map does with its columns' terms ----

void TF_CotacaoCompraDetalhe::salvaMaterial()
{
    // A row that is merely being browsed is left alone, so callers can run this before any action
    // without checking the state.
    if (Q_Material.state() == db::State::Edit || Q_Material.state() == db::State::Insert)
        Q_Material.post();
}

// Finds the column by the address of its query, not by its contents. A query that belongs to none
// of the columns changes nothing.
void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(db::Query& fornecedor)
{
    for (ColunaFornecedor* c : colunas_)
        if (&c->Q_Fornecedor == &fornecedor)
            c->ValorTotalFornecedor();
}

// Saves column k, or the whole set when k is 0. An exception from one column's save ends the loop,
// leaving the columns after it unsaved.
void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int k)
{
    for (ColunaFornecedor* c : colunas_)
        if (k == 0 || c->k == k)
            c->salva();
}

// k must name an existing column, since the pointer is used without a check.
void TF_CotacaoCompraDetalhe::EncerrarCotacao(int k) { coluna(k)->EncerrarCotacao(); }

void TF_CotacaoCompraDetalhe::pesquisaLocalEntregaProcesso()
{
    DBEditLocalEntrega->setFocus();
    const QVariant codigo = pesquisaCodigo("pesquisa_local_entrega_processo");
    if (codigo.isNull())
        return;
    // The process row is put in edit after a place has been chosen and stays in edit: this method
    // does not post it.
    MainTable->edit();
    MainTable->fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
    // The exit handler is run by hand, as setting the field does not trigger it.
    DBEditLocalEntrega->onExit(DBEditLocalEntrega);
}
