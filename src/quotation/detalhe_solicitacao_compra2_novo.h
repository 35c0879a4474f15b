#pragma once

#include "framework/detail_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/gui/dialog_service.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TF_Solicitacao_Compra2_Novo;
namespace ui {
class DbCheckBox;
class DbDateEdit;
class DbEdit;
class DbGrid;
class DbMemo;
class DbRadioGroup;
}  // namespace ui

// "Detalhe Solicitação de Compra": one purchase request entered, changed or viewed. Every
// control is bound to the request list's query; this form checks each box as it is left, shows
// the material's stock and consumption, keeps the request's attachments and classifies its
// consumption (account and cost object). Its before-post rules run when the list's row posts.
class TF_Detalhe_Solicitacao_Compra2_Novo : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_Detalhe_Solicitacao_Compra2_Novo(TF_Solicitacao_Compra2_Novo& lista);

    // Leave-checks: each refuses with its message, the focus back in its box and a quiet end.
    void DBEdit1Exit();   // company
    void DBEdit13Exit();  // warehouse
    void DBEdit2Exit();   // material
    void DBEdit11Exit();  // requester
    void edtOrdemServicoExit();
    void DBEdit14Exit();  // consumption account
    void DBEdit12Exit();  // cost object
    // The warehouse of the company holding a stock row of the material, active for it.
    void ValidaAlmoxarifado(double material, double empresa, double almoxarifado);

    // Lookups: the value picked is written and its box's leave-check runs.
    void b_EmpresaClick();
    void B_AlmoxarifadoClick();
    void SpeedButton6Click();
    void b_usuarioClick();
    void btnOrdemServicoClick();
    void SpeedButton4Click();  // cost object
    void SpeedButton5Click();  // consumption account

    void B_GravaClick() override;
    void B_NovoClick() override;
    void B_SolicitacoesPendentesClick();
    void B_AdicionaAnexoClick();
    void B_ExcluiAnexoClick();
    void B_VisualizaAnexoClick();

    // The stock and consumption figures of the row's material.
    void AtualizaPainelEstoque();
    // The account's cost-object rule (unified chart of accounts).
    void verifica_conta_contabil(double codigoEmpenho);
    // The checks and automatic values of a request row being posted, in their order.
    void Q_Solicitacao_CompraBeforePost();

    // The classification group is shown: the chart is not unified or the request applies directly.
    bool grupoClassificacaoVisivel() const;

    int plano_contas_unificado = 0;

    ui::DbRadioGroup* AdrockDBRadioGroup1;
    ui::DbEdit* DBEdit1;
    QToolButton* b_Empresa;
    QLabel* Label8;
    ui::DbEdit* DBEdit8;
    ui::DbEdit* DBEdit7;
    ui::DbDateEdit* AdrockDBDateTimeEdit1;
    QTabWidget* PageControl1;
    QWidget* TabGeral;
    QWidget* TabAnexos;
    ui::DbEdit* DBEdit13;
    QToolButton* B_Almoxarifado;
    QLabel* lblAlmoxarifado;
    ui::DbEdit* DBEdit2;
    QToolButton* SpeedButton6;
    ui::DbEdit* DBEdit4;
    ui::DbEdit* DBEdit6;
    ui::DbEdit* DBEdit9;
    ui::DbMemo* DBMemo1;
    ui::DbEdit* DBEdit5;
    ui::DbEdit* DBEdit3;
    ui::DbEdit* DBEdit10;
    ui::DbDateEdit* AdrockDBDateTimeEdit2;
    ui::DbEdit* DBEdit11;
    QToolButton* b_usuario;
    QLabel* Label21;
    ui::DbEdit* edtOrdemServico;
    QToolButton* btnOrdemServico;
    QLabel* txtOrdemServico;
    ui::DbMemo* DBMemo2;
    ui::DbCheckBox* DBCheckBox1;
    QGroupBox* GroupBox1;
    QLabel* Label15;
    ui::DbEdit* DBEdit14;
    QToolButton* SpeedButton5;
    QLabel* Label18;
    QLabel* Label14;
    ui::DbEdit* DBEdit12;
    QToolButton* SpeedButton4;
    QLabel* Label17;
    QLabel* stEstoqueInicial;
    QLabel* stEstoqueMinimo;
    QLabel* stEstoqueMaximo;
    QLabel* stConsumoAtual;
    QLabel* stConsumoAnterior;
    QLabel* stConsumoTrimestral;
    QLabel* stSolicitacoesPendentes;
    QPushButton* B_SolicitacoesPendentes;
    QLabel* stOrdensPendentes;
    QLabel* stPrecoUltimaCompra;
    ui::DbGrid* cxGridAnexos;
    QToolButton* B_AdicionaAnexo;
    QToolButton* B_ExcluiAnexo;
    QToolButton* B_VisualizaAnexo;

    db::Query Q_Anexos;
    db::UpdateSql Upd_Anexos;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    db::Query& solicitacao() const;
    db::Field& campo(const char* nome) const;
    bool editando() const;
    bool inserindo() const;
    // Puts the request row in edit unless it is being edited.
    void editaSolicitacao();
    // A code picked in a lookup (nothing when none was): the row in edit, the field set, and the
    // box's leave check run as if the buyer had typed it.
    void aplicaEscolha(const QVariant& codigo, const char* nomeCampo, void (TF_Detalhe_Solicitacao_Compra2_Novo::*saida)());
    // The box's message, the focus back in it, and the leave cancelled.
    [[noreturn]] void recusa(QWidget* caixa, const QString& mensagem, platform::MessageIcon icone = platform::MessageIcon::Error);

    void constroiCabecalho();
    void constroiGeral();
    void constroiClassificacao(QWidget* pai);
    void constroiPainel(QWidget* pai);
    void constroiAnexos();

    void AdrockDBRadioGroup1Change();
    void AdrockDBRadioGroup1Click();
    void habilitaOrdemServico(bool habilita);
    // The name labels from the row's codes.
    void mostraNomes();
    void leConfiguracao();
    // The group shown or hidden with the form's height.
    void ajustaClassificacao();
    // The connected user may change the consumption account.
    void permissaoConta();
    // Account and cost object from the material's group when the material is left.
    void contaPadraoDoMaterial(double familia, double grupo);
    // Enables (or disables) every editor, button, memo, check box and the radio group.
    void habilitaControles(bool habilita);
    void reabreAnexos();
    // The pending-requests or pending-orders figure is not zero.
    bool haPendencias() const;
    // The consumption account's checks for the chart in use.
    void validaContaUnificada(double codigoEmpenho);

    friend void MostraSolicitacaoSomenteLeitura(double, double, double);

    // The form's height while the classification group shows.
    static constexpr int kAlturaComGrupo = 660;

    TF_Solicitacao_Compra2_Novo& lista_;
    bool utilizaBaixa_ = false;
    bool utilizaLeadTime_ = false;
    bool utilizaReplicacao_ = false;
    bool utilizaGrupoContas_ = false;
    bool dataEditavel_ = false;
    int alturaGrupo_ = 0;
};

// The request of the map's requests dialog shown view-only: the list created hidden, narrowed
// to the one request, its detail form shown on that row without edits.
void MostraSolicitacaoSomenteLeitura(double codigoEmpresa, double anoSolicitacao, double numeroSolicitacao);
