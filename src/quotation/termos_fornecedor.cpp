// The commercial terms of a supplier column: bindings, totals, saving, closing the quotation.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "framework/pesquisa_global2.h"
#include "framework/tecla_f3.h"
#include "module/rotinas.h"
#include "platform/db/connection.h"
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

double campo(const db::Query& q, const char* nome) { return q.fieldByName(QLatin1String(nome)).asFloat(); }

[[noreturn]] void recusa(const QString& mensagem, platform::MessageIcon icone = platform::MessageIcon::Error)
{
    platform::dialogs().message(mensagem, icone, {platform::Button::Ok});
    throw platform::SilentAbort();
}

bool dentro(const QWidget* w, const QWidget* area) { return w && (w == area || area->isAncestorOf(w)); }

}  // namespace

void TF_CotacaoCompraDetalhe::conectaColuna(ColunaFornecedor& c)
{
    db::Query* f = &c.Q_Fornecedor;
    c.edtLocalEntrega->setField(f, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    c.txtLocalEntrega->setField(f, QStringLiteral("DESCRICAO_LOCAL"));
    c.edtPrazoEntrega->setField(f, QStringLiteral("PRAZO_ENTREGA"));
    c.edtValidade->setField(f, QStringLiteral("DATA_VALIDADE"));
    c.cmbPrazoPagamento->setListSource(&c.Q_PrazoPagamento, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"), QStringLiteral("DESCRICAO"));
    c.cmbPrazoPagamento->setField(f, QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA"));
    c.edtMoeda->setField(f, QStringLiteral("CODIGO_MOEDA"));
    c.txtMoeda->setField(f, QStringLiteral("DESCRICAO_MOEDA"));
    c.rdgFretePorConta->setField(f, QStringLiteral("TIPO_FRETE"));
    c.edtValorFrete->setField(f, QStringLiteral("VALOR_FRETE"));
    c.edtObservacao->setField(f, QStringLiteral("OBSERVACAO_FORNECEDOR"));
    c.edtDesconto->setField(f, QStringLiteral("DESCONTO"));
    c.edtTipoDesconto->setField(f, QStringLiteral("DESCRICAO_TIPO_DESCONTO"));
    c.edtAcrescimo->setField(f, QStringLiteral("ACRESCIMO"));
    c.edtTipoAcrescimo->setField(f, QStringLiteral("DESCRICAO_TIPO_ACRESCIMO"));
    c.txtCifraMoeda->setField(f, QStringLiteral("CIFRA_MOEDA"));
    c.txtValorTotal->setField(f, QStringLiteral("VALOR_TOTAL"));
    c.txtValorTotal->setDisplayFormat(QStringLiteral(",0.00"));
    c.txtAnexo->setField(f, QStringLiteral("NOME_ANEXO"));

    ColunaFornecedor* coluna = &c;
    f->afterOpen = [this, coluna](db::Query&) {
        fornecedorAposAbrir(*coluna);
        coluna->txtPrazoEntrega->setText(descricaoPrazoEntrega_);
    };
    f->beforePost = [this, coluna](db::Query&) { fornecedorAntesDeGravar(*coluna); };
    f->afterPost = [this, coluna](db::Query&) { fornecedorAposGravar(*coluna); };

    const auto total = [this, f](QObject*) { ValorTotalFornecedor(*f); };
    c.edtValorFrete->onExit = total;
    c.edtDesconto->onExit = total;
    c.edtTipoDesconto->onExit = total;
    c.edtAcrescimo->onExit = total;
    c.edtTipoAcrescimo->onExit = total;
    c.edtMoeda->onExit = [this, coluna](QObject*) { moedaSaida(*coluna); };
    c.edtLocalEntrega->onExit = [this, coluna](QObject*) { localEntregaSaida(*coluna); };
    c.cmbPrazoPagamento->onExit = [this, coluna](QObject*) { condicaoPagamentoSaida(*coluna); };
    c.rdgFretePorConta->onChange = [this, coluna](QObject*) { fretePorContaClick(*coluna); };
    new TeclaF3(c.edtMoeda, c.btnMoeda);
    new TeclaF3(c.edtLocalEntrega, c.btnLocalEntrega);
    connect(c.btnMoeda, &QToolButton::clicked, this, [this, coluna] { platform::guard(this, [this, coluna] { pesquisaMoeda(*coluna); }); });
    connect(c.btnLocalEntrega, &QToolButton::clicked, this, [this, coluna] { platform::guard(this, [this, coluna] { pesquisaLocalEntrega(*coluna); }); });
    connect(c.btnCadastroPrazoPagamento, &QToolButton::clicked, this,
            [this] { platform::guard(this, [this] { cadastroCondicoesPagamento(); }); });
    const int k = c.k;
    connect(c.btnEncerrarCotacao, &QPushButton::clicked, this, [this, k] { platform::guard(this, [this, k] { EncerrarCotacao(k); }); });

    // The remembered condition, the participant saved when the focus leaves its terms, and the
    // material row saved when it leaves a price grid (while there is no winner).
    connect(qApp, &QApplication::focusChanged, this, [this, coluna](QWidget* antes, QWidget* agora) {
        if (agora == coluna->cmbPrazoPagamento)
            oldCondicaoPagamento = coluna->cmbPrazoPagamento->keyValue();
        if (dentro(antes, coluna->PanelFornecedorDados) && !dentro(agora, coluna->PanelFornecedorDados) && agora)
            platform::guard(this, [this, coluna] { AtualizaDadosFornecedor(coluna->k); });
        if (dentro(antes, coluna->cxGridFor) && !dentro(agora, coluna->cxGridFor) && agora)
            platform::guard(this, [this] {
                if (!existemVencedores())
                    salvaMaterial();
            });
    });

    c.cxGridFor->setCellStyleHook([this, coluna](const ui::GridCell& cell, ui::CellStyle& style) {
        style.background = coluna->corColuna();
        if (cell.number(QStringLiteral("VENCEDOR_") + QString::number(coluna->k)) == 1) {
            style.background = coluna->corVencedor();
            style.text = Qt::blue;
            style.bold = true;
        }
    });
    c.cxGridFor->setCellHintHook([this, k](const ui::GridCell& cell) { return dicaCelula(k, cell.row(), cell.definition().fieldName); });
    c.cxGridFor->view()->installEventFilter(this);
}

void TF_CotacaoCompraDetalhe::salvaMaterial()
{
    if (Q_Material.state() == db::State::Edit || Q_Material.state() == db::State::Insert)
        Q_Material.post();
}

void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(db::Query& f)
{
    if (f.state() != db::State::Edit && f.state() != db::State::Insert)
        f.edit();
    db::Query itens;
    itens.setSql({QStringLiteral("SELECT /*PRG#7131*/ sum(cm.valor_total) total_itens"),
                  QStringLiteral("  FROM kolmo_mat.cotacao_compra_material cm"),
                  QStringLiteral(" WHERE cm.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor")});
    itens.paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
    itens.open();
    const double totalItens = itens.field(0).asFloat();
    const auto parcela = [&f, totalItens](const char* valor, const char* tipo) {
        const double v = campo(f, valor);
        if (v == 0)
            return 0.0;
        return f.fieldByName(QLatin1String(tipo)).asString().startsWith(QLatin1Char('%')) ? v / 100 * totalItens : v;
    };
    const double desconto = parcela("desconto", "descricao_tipo_desconto");
    const double acrescimo = parcela("acrescimo", "descricao_tipo_acrescimo");
    f.fieldByName(QStringLiteral("valor_total")).setValue(limpa(campo(f, "valor_frete") + totalItens + acrescimo - desconto));
}

void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int k)
{
    for (ColunaFornecedor* c : colunas_)
        if ((k == 0 || c->k == k) && c->emEdicao())
            c->Q_Fornecedor.post();
}

void TF_CotacaoCompraDetalhe::fornecedorAntesDeGravar(ColunaFornecedor& c)
{
    // The conversion flag follows the participant's new currency: the material statement reads
    // it from the saved participants when it is rebuilt after this save.
    db::Query& f = c.Q_Fornecedor;
    const int envio = c.ComboProposta->currentIndex();
    f.fieldByName(QStringLiteral("FORMATO_ENVIO")).setValue(envio == 0 ? QStringLiteral("I") : envio == 1 ? QStringLiteral("E") : QStringLiteral("W"));
    const auto tipo = [&f](const char* descricao) {
        return f.fieldByName(QLatin1String(descricao)).asString().startsWith(QLatin1Char('%')) ? QStringLiteral("P") : QStringLiteral("V");
    };
    f.fieldByName(QStringLiteral("tipo_desconto")).setValue(tipo("descricao_tipo_desconto"));
    f.fieldByName(QStringLiteral("tipo_acrescimo")).setValue(tipo("descricao_tipo_acrescimo"));

    const db::Field& validade = f.fieldByName(QStringLiteral("DATA_VALIDADE"));
    if (f.isModified() && f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1 && !validade.isNull()
        && validade.asDate() < DataHoraServidor().date()) {
        f.fieldByName(QStringLiteral("encerrada")).setValue(0);
        recusa(tq("A Data de Validade deve ser maior ou igual a data atual! "));
    }
    if (existemVencedores())
        recusa(tq("Não é possível alterar os dados, a cotação está encerrada!"), platform::MessageIcon::Information);
}

void TF_CotacaoCompraDetalhe::fornecedorAposGravar(ColunaFornecedor& c)
{
    db::Query& f = c.Q_Fornecedor;
    db::Connection& connection = f.connection();
    try {
        if (!connection.inTransaction())
            connection.startTransaction();
        f.applyUpdates();
        if (connection.inTransaction())
            connection.commit();
    } catch (...) {
        if (connection.inTransaction())
            connection.rollback();
        f.edit();
        throw;
    }
    f.commitUpdates();
    MontaConsultaMateriais();
}

void TF_CotacaoCompraDetalhe::EncerrarCotacao(int k)
{
    ColunaFornecedor& c = *coluna(k);
    db::Query& f = c.Q_Fornecedor;
    salvaMaterial();
    if (f.fieldByName(QStringLiteral("ID_CONDICAO_PAGAMENTO_COMPRA")).isNull() || f.fieldByName(QStringLiteral("PRAZO_ENTREGA")).isNull())
        recusa(tq("É necessário informar os Prazos! "));
    f.edit();
    const auto encerradaNoBanco = [&f] {
        db::Query atual;
        atual.setSql({QStringLiteral("select /*PRG#7131*/ Encerrada from kolmo_mat.cotacao_compra_fornecedor"),
                      QStringLiteral(" where id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor")});
        atual.paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
        atual.open();
        return atual.field(0).asInteger();
    };
    if (f.fieldByName(QStringLiteral("encerrada")).asInteger() != 0) {
        if (encerradaNoBanco() == 0) {
            f.cancel();
            recusa(tq("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! "));
        }
        f.fieldByName(QStringLiteral("encerrada")).setValue(0);
    } else {
        db::Query precos;
        precos.setSql({QStringLiteral("select /*PRG#7131*/ 1 from kolmo_mat.cotacao_compra_material"),
                       QStringLiteral(" where id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor"),
                       QStringLiteral("   and valor_total > 0"),
                       QStringLiteral(" limit 1")});
        precos.paramByName(QStringLiteral("id_cotacao_compra_fornecedor")).setAsFloat(campo(f, "id_cotacao_compra_fornecedor"));
        precos.open();
        if (precos.isEmpty())
            recusa(tq("É necessário digitar os valores dos materiais !"));
        if (encerradaNoBanco() == 1) {
            f.cancel();
            recusa(tq("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! "));
        }
        ValorTotalFornecedor(f);
        f.fieldByName(QStringLiteral("encerrada")).setValue(1);
    }
    f.post();
    recarregaFornecedor(c);
    HabilitaDesabilitaBotaoVencedor();
}

void TF_CotacaoCompraDetalhe::recarregaFornecedor(ColunaFornecedor& c)
{
    c.Q_Fornecedor.close();
    c.Q_Fornecedor.open();
}

void TF_CotacaoCompraDetalhe::fretePorContaClick(ColunaFornecedor& c)
{
    db::Query& f = c.Q_Fornecedor;
    if (!c.temParticipante())
        return;
    const bool destinatario = c.rdgFretePorConta->itemIndex() == 1;
    const bool encerrada = f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
    if (!destinatario && c.emEdicao() && campo(f, "valor_frete") != 0)
        f.fieldByName(QStringLiteral("valor_frete")).setValue(0);
    c.edtValorFrete->setEnabled(destinatario && !encerrada);
    QPalette p = c.edtValorFrete->palette();
    p.setColor(QPalette::Base, destinatario && !encerrada ? QColor(Qt::white) : palette().color(QPalette::Button));
    c.edtValorFrete->setPalette(p);
    if (c.emEdicao())
        ValorTotalFornecedor(f);
}

void TF_CotacaoCompraDetalhe::moedaSaida(ColunaFornecedor& c)
{
    if (!c.emEdicao())
        return;
    db::Query moeda;
    moeda.setSql({QStringLiteral("select /*PRG#7131*/ descricao, cifra from kolmo_fin.indice where codigo_indice = :codigo_indice")});
    moeda.paramByName(QStringLiteral("codigo_indice")).setAsFloat(campo(c.Q_Fornecedor, "codigo_moeda"));
    moeda.open();
    c.Q_Fornecedor.fieldByName(QStringLiteral("descricao_moeda")).setValue(moeda.isEmpty() ? QVariant() : moeda.field(0).value());
    c.Q_Fornecedor.fieldByName(QStringLiteral("cifra_moeda")).setValue(moeda.isEmpty() ? QVariant() : moeda.field(1).value());
}

void TF_CotacaoCompraDetalhe::localEntregaSaida(ColunaFornecedor& c)
{
    if (!c.emEdicao())
        return;
    c.Q_Fornecedor.fieldByName(QStringLiteral("descricao_local"))
        .setValue(BuscaValor(QStringLiteral("kolmo_mat.local_entrega"), QStringLiteral("descricao_local"),
                             QStringLiteral("sequencial_local_entrega"), QString(),
                             c.Q_Fornecedor.fieldByName(QStringLiteral("sequencial_local_entrega")).value()));
}

void TF_CotacaoCompraDetalhe::condicaoPagamentoSaida(ColunaFornecedor& c)
{
    db::Query& f = c.Q_Fornecedor;
    if (!c.emEdicao())
        return;
    const db::Field& condicao = f.fieldByName(QStringLiteral("id_condicao_pagamento_compra"));
    if (condicao.isNull() || condicao.asFloat() <= 0) {
        f.fieldByName(QStringLiteral("descricao_condicao_pagamento")).clear();
    } else {
        db::Query lida;
        lida.setSql({QStringLiteral("select /*PRG#7131*/ descricao, desconto"),
                     QStringLiteral("  from kolmo_mat.condicao_pagamento_compra"),
                     QStringLiteral(" where id_condicao_pagamento_compra = :id_condicao_pagamento_compra"),
                     QStringLiteral("   and (codigo_fornecedor is null or codigo_fornecedor = :codigo_fornecedor)")});
        lida.paramByName(QStringLiteral("id_condicao_pagamento_compra")).setAsFloat(condicao.asFloat());
        lida.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(campo(f, "codigo_fornecedor"));
        lida.open();
        if (lida.isEmpty()) {
            c.cmbPrazoPagamento->setFocus();
            recusa(tq("Prazo Pagamento não localizado para o Fornecedor!"));
        }
        f.fieldByName(QStringLiteral("descricao_condicao_pagamento")).setValue(lida.fieldByName(QStringLiteral("descricao")).value());
        const double desconto = lida.fieldByName(QStringLiteral("desconto")).asFloat();
        const bool outra = db::isNullValue(oldCondicaoPagamento) || condicao.asFloat() != oldCondicaoPagamento.toDouble();
        if (outra && desconto > 0) {
            f.fieldByName(QStringLiteral("desconto")).setValue(desconto);
            f.fieldByName(QStringLiteral("descricao_tipo_desconto")).setValue(QStringLiteral("%"));
        }
    }
    ValorTotalFornecedor(f);
}

namespace {

// The generic lookup over a statement whose first column is the code; NULL when cancelled.
QVariant pesquisaCodigo(const QString& sql) { return F_PesquisaGlobal2->Open(sql, 1, 2, 0, pgWordSearch); }

}  // namespace

void TF_CotacaoCompraDetalhe::pesquisaMoeda(ColunaFornecedor& c)
{
    salvaMaterial();
    c.edtMoeda->setFocus();
    const QVariant codigo = pesquisaCodigo(QStringLiteral("SELECT  /*PRG#7131*/ codigo_indice \"Código\", descricao \"Descrição\" FROM KOLMO_FIN.INDICE"));
    if (codigo.isNull())
        return;
    if (!c.emEdicao())
        c.Q_Fornecedor.edit();
    c.Q_Fornecedor.fieldByName(QStringLiteral("CODIGO_MOEDA")).setValue(codigo);
    moedaSaida(c);
}

void TF_CotacaoCompraDetalhe::pesquisaLocalEntrega(ColunaFornecedor& c)
{
    salvaMaterial();
    c.edtLocalEntrega->setFocus();
    const QVariant codigo = pesquisaCodigo(QStringLiteral(
        "SELECT sequencial_local_entrega \"Código\", descricao_local \"Descrição\" FROM KOLMO_MAT.LOCAL_ENTREGA "));
    if (codigo.isNull())
        return;
    if (!c.emEdicao())
        c.Q_Fornecedor.edit();
    c.Q_Fornecedor.fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
    localEntregaSaida(c);
}

void TF_CotacaoCompraDetalhe::pesquisaLocalEntregaProcesso()
{
    DBEditLocalEntrega->setFocus();
    const QVariant codigo = pesquisaCodigo(QStringLiteral(
        "SELECT /*PRG#7131*/ SEQUENCIAL_LOCAL_ENTREGA \"Código\", DESCRICAO_LOCAL \"Descrição\" FROM KOLMO_MAT.LOCAL_ENTREGA"));
    if (codigo.isNull())
        return;
    MainTable->edit();
    MainTable->fieldByName(QStringLiteral("sequencial_local_entrega")).setValue(codigo);
    DBEditLocalEntrega->onExit(DBEditLocalEntrega);
}

// The register of payment conditions opens from here once it exists; until then the map only
// saves the material row.
void TF_CotacaoCompraDetalhe::cadastroCondicoesPagamento() { salvaMaterial(); }
