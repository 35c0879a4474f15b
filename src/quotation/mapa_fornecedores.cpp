// The supplier columns of the map: creation, layout, opening and state.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "platform/widgets/db_check_box.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace {

// The three status pictures of a participant, with their hints.
enum class Status { Nenhum, Liberado, Encerrada, Finalizada };

QString textoStatus(Status status)
{
    switch (status) {
    case Status::Liberado:
        return tq("Liberado para digitação de preços");
    case Status::Encerrada:
        return tq("Cotação encerrada");
    case Status::Finalizada:
        return tq("Fornecedor finalizou digitação");
    case Status::Nenhum:
        break;
    }
    return {};
}

void pintaBase(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

}  // namespace

void TF_CotacaoCompraDetalhe::CriaComponentesFornecedor(int k)
{
    if (findChild<QObject*>(QStringLiteral("pnlFornecedor_") + QString::number(k)))
        return;
    Q_Material.close();
    auto* c = new ColunaFornecedor(*this, k, areaFornecedores_);
    areaLayout_->insertWidget(k - 1, c);
    colunas_.push_back(c);
    conectaColuna(*c);
    ++FUltimoIndiceFornecedorCriado;
    QCoreApplication::processEvents();
}

void TF_CotacaoCompraDetalhe::OrganizaPaineisFornecedores(bool ocultaTodos)
{
    const int n = ocultaTodos ? 0 : TotalFornecedores();
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i)
        coluna(i)->setVisible(i <= n && coluna(i)->temParticipante());
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor()
{
    OrganizaPaineisFornecedores(true);
    struct Reorganiza {
        TF_CotacaoCompraDetalhe* mapa;
        ~Reorganiza() { mapa->OrganizaPaineisFornecedores(false); }
    } reorganiza{this};
    const int n = TotalFornecedores();
    for (int k = 1; k <= n; ++k) {
        CriaComponentesFornecedor(k);
        ColunaFornecedor& c = *coluna(k);
        c.Q_Fornecedor.close();
        c.Q_Fornecedor.paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
        c.Q_Fornecedor.paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
        c.Q_Fornecedor.paramByName(QStringLiteral("ordem")).setAsFloat(k);
        c.Q_Fornecedor.open();
        const bool existe = c.temParticipante();
        c.txtRazaoFornecedor->setText(existe ? c.Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString() : QString());
        c.txtVendedorFornecedor->setText(existe ? c.Q_Fornecedor.fieldByName(QStringLiteral("Vendedor")).asString() : QString());
        for (QWidget* parte : {static_cast<QWidget*>(c.PanelFornecedorBotoes), static_cast<QWidget*>(c.PanelFornecedorCotacao),
                               static_cast<QWidget*>(c.imgFornecedor)})
            parte->setVisible(existe);
        c.setVisible(existe);
        if (existe)
            mostraTipoEnvio(c);
    }
}

// The stored send type in the column's box: 'E' item 1, 'I' item 0, 'W' the web item when the
// company uses the portal, else e-mail.
void TF_CotacaoCompraDetalhe::mostraTipoEnvio(ColunaFornecedor& c)
{
    const QString tipo = c.Q_Fornecedor.fieldByName(QStringLiteral("tipo_envio_proposta")).asString();
    const bool web = !Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB")).asFloat() == 1;
    int item = -1;
    if (tipo == QLatin1String("E"))
        item = 1;
    else if (tipo == QLatin1String("I"))
        item = 0;
    else if (tipo == QLatin1String("W"))
        item = web ? 2 : 1;
    c.ComboProposta->setCurrentIndex(item);
}

// The grids follow the material query by themselves; this repaints them with its rows.
void TF_CotacaoCompraDetalhe::AtualizaGradesFornecedores()
{
    for (ColunaFornecedor* c : colunas_)
        c->cxGridFor->view()->viewport()->update();
}

void TF_CotacaoCompraDetalhe::fornecedorAposAbrir(ColunaFornecedor& c)
{
    db::Query& f = c.Q_Fornecedor;
    for (const char* campo : {"desconto", "acrescimo", "valor_frete", "valor_total"})
        f.fieldOptions(QLatin1String(campo)).displayFormat = QStringLiteral(",0.00");
    c.Q_PrazoPagamento.close();
    c.Q_PrazoPagamento.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(f.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    c.Q_PrazoPagamento.open();
    if (!c.temParticipante())
        return;

    const bool encerrada = f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
    const bool prazosLivres = !encerrada || v_permiteAlterar != 0;
    const auto habilita = [&c](QWidget* w, bool ativo) {
        w->setEnabled(ativo);
        pintaBase(w, ativo ? QColor(Qt::white) : c.corColuna());
    };
    for (QWidget* w : std::initializer_list<QWidget*>{c.edtLocalEntrega, c.edtMoeda, c.edtObservacao, c.edtValorFrete, c.edtValidade})
        habilita(w, !encerrada);
    for (QWidget* w : std::initializer_list<QWidget*>{c.btnLocalEntrega, c.btnMoeda, c.rdgFretePorConta, c.ComboProposta,
                                                      c.btnEnviarProposta, c.btnExcluiFornecedor, c.btnAdicDocumento,
                                                      c.btnExcDocumento})
        w->setEnabled(!encerrada);
    habilita(c.edtPrazoEntrega, prazosLivres);
    habilita(c.cmbPrazoPagamento, prazosLivres);
    if (!encerrada)
        habilita(c.edtValorFrete, f.fieldByName(QStringLiteral("tipo_frete")).asString() == QLatin1String("F"));
    c.btnEncerrarCotacao->setText(encerrada ? tq("Desfazer Encerramento Cotação") : tq("Encerrar Cotação"));
    c.btnEncerrarCotacao->setIcon(style()->standardIcon(encerrada ? QStyle::SP_DialogResetButton : QStyle::SP_DialogApplyButton));
    atualizaImagemStatus(c);
    c.lblCreditoFornecedor->setVisible(f.fieldByName(QStringLiteral("tem_credito")).asFloat() > 0);
    c.homologacao = VerificaHologBRCFornecedor(f.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    c.setProperty("Tag", c.homologacao);
}

void TF_CotacaoCompraDetalhe::atualizaImagemStatus(ColunaFornecedor& c)
{
    const db::Query& f = c.Q_Fornecedor;
    Status status = Status::Nenhum;
    if (f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1)
        status = Status::Encerrada;
    else if (f.fieldByName(QStringLiteral("encerrada_web")).asInteger() == 1)
        status = Status::Finalizada;
    else if (f.fieldByName(QStringLiteral("enviou_proposta")).asInteger() == 1)
        status = Status::Liberado;
    static const QStyle::StandardPixmap figuras[] = {QStyle::SP_CustomBase, QStyle::SP_ArrowRight, QStyle::SP_DialogNoButton,
                                                    QStyle::SP_DialogYesButton};
    const QStyle::StandardPixmap figura = figuras[static_cast<int>(status)];
    c.imgFornecedor->setPixmap(figura == QStyle::SP_CustomBase ? QPixmap() : style()->standardIcon(figura).pixmap(22, 22));
    c.imgFornecedor->setToolTip(textoStatus(status));
}

void TF_CotacaoCompraDetalhe::leEstado()
{
    estado_ = Estado::Cotando;
    if (!MainTable || MainTable->fieldByName(QStringLiteral("id_cotacao_compra")).isNull())
        return;
    Q_OrdemCompra.close();
    Q_OrdemCompra.paramByName(QStringLiteral("ano_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("ano_processo")).asFloat());
    Q_OrdemCompra.paramByName(QStringLiteral("numero_processo")).setAsFloat(MainTable->fieldByName(QStringLiteral("numero_processo")).asFloat());
    Q_OrdemCompra.open();
    if (!Q_OrdemCompra.isEmpty())
        estado_ = Estado::Encerrada;
    else if (existemVencedores())
        estado_ = Estado::VencedoresApurados;
}

void TF_CotacaoCompraDetalhe::aplicaEstado()
{
    const bool cotando = estado_ == Estado::Cotando;
    const bool encerrada = estado_ == Estado::Encerrada;
    B_ObterVencedor->setText(cotando ? tq("&Obter Vencedor") : tq("Limpar Venced&or"));
    B_FecharCompra->setText(encerrada ? tq("&Reabrir Compra") : tq("&Fechar Compra"));
    B_FecharCompra->setEnabled(!cotando);
    B_EnviarConvites->setEnabled(cotando);
    btnIncluirParticipante->setEnabled(cotando);
    DBCheckBoxRedespacho->setEnabled(!encerrada);
    DBEditOrdemCompra->setVisible(encerrada);
    lblOrdemCompra_->setVisible(encerrada);
    if (encerrada) {
        B_ObterVencedor->setEnabled(false);
        btnIncluirSolicitacao->setEnabled(false);
        btnExcluirSolicitacao->setEnabled(false);
    }
    const bool variosVencedores = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                                  && Q_Parametros.fieldByName(QStringLiteral("PERMITE_VARIOS_VENCEDORES")).asFloat() == 1;
    for (ColunaFornecedor* c : colunas_) {
        c->btnEncerrarCotacao->setEnabled(cotando);
        c->btnVencedor->setEnabled(estado_ == Estado::VencedoresApurados);
        c->btnAlteraVencedor->setEnabled(estado_ == Estado::VencedoresApurados);
        c->btnAlteraVencedor->setVisible(variosVencedores);
    }
    if (!encerrada && MainTable)
        HabilitaDesabilitaBotaoVencedor();
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor()
{
    int comLinha = 0;
    int encerrados = 0;
    for (ColunaFornecedor* c : colunas_) {
        if (!c->temParticipante())
            continue;
        ++comLinha;
        if (c->Q_Fornecedor.fieldByName(QStringLiteral("encerrada")).asInteger() == 1)
            ++encerrados;
    }
    const bool todos = comLinha > 0 && encerrados == comLinha;
    B_ObterVencedor->setEnabled(todos);
    btnIncluirSolicitacao->setEnabled(!todos);
    btnExcluirSolicitacao->setEnabled(!todos);
}

int TF_CotacaoCompraDetalhe::VerificaHologBRCFornecedor(double codigoFornecedor)
{
    if (codigoFornecedor <= 0)
        return -1;
    db::Query homologacao;
    homologacao.setSql({QStringLiteral("select /*PRG# 7131*/ id_homolog_fornecedor, upper(descricao_situacao) situacao"),
                        QStringLiteral("  from kolmo_mat.v_brc_homolog_forncedor"),
                        QStringLiteral(" where codigo_fornecedor = :codigo_fornecedor"),
                        QStringLiteral(" order by data_final desc")});
    homologacao.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    homologacao.open();
    if (homologacao.isEmpty() || homologacao.fieldByName(QStringLiteral("situacao")).asString() != QLatin1String("VIGENTE"))
        return 0;
    return static_cast<int>(homologacao.fieldByName(QStringLiteral("id_homolog_fornecedor")).asInteger());
}
