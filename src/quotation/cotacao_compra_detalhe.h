#pragma once

#include "framework/detail_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <memory>
#include <vector>

class ColunaFornecedor;
struct ColunasLidas;
class MapaCotacao;
class QLabel;
class QScrollArea;
class QHBoxLayout;
class TF_CotacaoCompraDetalheFechamento;
class TF_CotacaoCompraObservacao;
class TF_Loading;
namespace ui {
class DbCheckBox;
class DbDateEdit;
class DbEdit;
class DbGrid;
class DbText;
}  // namespace ui

// "Detalhes Compra de Suprimentos": the quotation map of one purchase process. The materials
// run down the left; every participant has a column of prices beside them, under which its
// commercial terms and actions stand.
class TF_CotacaoCompraDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    enum class Estado { Cotando, VencedoresApurados, Encerrada };

    explicit TF_CotacaoCompraDetalhe(QWidget* parent = nullptr);
    ~TF_CotacaoCompraDetalhe() override;

    // Form state.
    int FUltimoIndiceFornecedorCriado = 0;
    bool FInserindoFornecedor = false;
    bool FConsultandoMaterial = false;
    int FItensRastreados = -1;
    int v_permiteAlterar = 0;
    bool v_informouJustificativa = false;
    QVariant oldCondicaoPagamento;
    db::Bookmark BookMarkMat = 0;

    db::Query Q_Material;
    db::Query Q_Parametros;
    db::Query Q_OrdemCompra;

    // Toolbar.
    QToolButton* B_Localiza;
    QToolButton* B_EnviarConvites;
    QToolButton* B_ObterVencedor;
    QToolButton* B_FecharCompra;

    // Process header.
    ui::DbEdit* DBEditProcessoCompra;
    ui::DbDateEdit* DBEditDataAbertura;
    ui::DbEdit* DBEditOrdemCompra;
    ui::DbEdit* DBEditDescricao;
    ui::DbEdit* DBEditLocalEntrega;
    QToolButton* btnLocalEntregaProcesso;
    ui::DbText* DBTextDescricaoLocal;
    ui::DbCheckBox* DBCheckBoxRedespacho;
    QLabel* lblDestino;
    QLabel* txtDestino;
    QToolButton* btnInicioFornecedores;

    // Left column, ideal value, suppliers.
    QToolButton* btnIncluirSolicitacao;
    QToolButton* btnExcluirSolicitacao;
    QLabel* imgBRC;
    QToolButton* btnIncluirParticipante;
    ui::DbGrid* grdMaterial;
    ui::DbGrid* grdValorIdeal;
    QScrollArea* sbFornecedores;

    // The map's model: process, participants, material query and write-back.
    MapaCotacao& mapa() const { return *mapa_; }

    // N at the last reading of the participants; forcaAtualizacao reads them again.
    int TotalFornecedores(bool forcaAtualizacao = false);
    QObject* BuscaComponenteFornecedor(const QString& nome) const;
    static QString SufixoNomeComponente(const QString& nome);
    void CriaComponentesFornecedor(int k);
    void OrganizaPaineisFornecedores();
    void OpenQueryFornecedor();
    ColunasLidas leColunas(double ano, double numero, int n);
    void AtualizaGradesFornecedores();
    QString ItensTipoEnvio() const;
    void HabilitaDesabilitaBotaoVencedor();
    // Saves a row being typed, then rebuilds and opens the material query (reading the
    // participants again unless they were just read).
    void MontaConsultaMateriais(bool releParticipantes = true);
    void RecalculaTotalItem();
    // Recomputes a participant's total, putting it in edit; does not save.
    void ValorTotalFornecedor(db::Query& fornecedor);
    // Saves participant k when it is in edit (0: every participant in edit).
    void AtualizaDadosFornecedor(int k);
    void EncerrarCotacao(int k);
    void B_LocalizaClick();

    ColunaFornecedor* coluna(int k) const;
    // Saves the material row being typed.
    void salvaMaterial();
    // The delivery-term counting method of the company ("dias a contar da Data Emissão da O.C.").
    const QString& descricaoPrazoEntrega() const { return descricaoPrazoEntrega_; }
    // The company invites suppliers through the web portal.
    bool utilizaProcessoWeb() const;
    Estado estado() const { return estado_; }
    bool existemVencedores();
    // The company allows several winners per material (PERMITE_VARIOS_VENCEDORES = 1).
    bool permiteVariosVencedores() const;

    // Adds a supplier as the last participant of the process, with its item rows (the
    // participants dialog calls it once per chosen supplier, then AtualizaParticipantes), and
    // readies its column. Returns the participant's position.
    int InsereFornecedor(double codigoMaterial, double codigoFornecedor);
    // "Excluir Participante" of column k: the participant goes, the others close ranks.
    void ExcluiParticipante(int k);
    // "Incluir Participante": the participants dialog adds the suppliers the buyer picks.
    void IncluiParticipante();
    // A click on column k's supplier name: the supplier's contact data in the supplier-data dialog.
    void AlteraParticipante(int k);
    // "Incluir Solicitação": the requests dialog pulls pending requests into the process.
    void IncluiSolicitacao();
    // "Excluir Solicitação": the current material's request (the one the buyer picks when it has
    // several) leaves the process; its last request takes the material out for every participant.
    void ExcluiSolicitacao();
    // After participants came or went: every column shows the participant of its position again,
    // the material query has one column group per participant.
    void AtualizaParticipantes();

    // "&Obter Vencedor" / "Limpar Venced&or": determines the winners, or clears them.
    void B_ObterVencedorClick();
    // "Alterar Vencedor" of column k: makes its participant the winner of the current material.
    void AlteraVencedor(int k);
    // "Adicionar Vencedor" of column k: the winners of the current material, where several may win.
    void AdicionaVencedor(int k);

    // "&Fechar Compra" / "&Reabrir Compra": generates the purchase orders, or shows them again.
    void B_FecharCompraClick();
    // After the closing dialog undid the closing: the material list and the state read again.
    // False when the process still has orders.
    bool reabreCompra();
    // The closing dialog, created with the map.
    TF_CotacaoCompraDetalheFechamento* F_CotacaoCompraDetalheFechamento;
    // What the process saves, under the map once winners exist (economia_mapa.cpp); read again
    // whenever the material query opens, and when a new state of the map decides otherwise
    // whether there are winners (economiaSegueEstado).
    QLabel* lblEconomia;
    void mostraEconomia();
    void economiaSegueEstado();

    // Invitations to quote (convites_mapa.cpp). The company and the buyer as the e-mails name
    // them, with the company's invitation texts (read when the map is shown; empty for a user
    // who is no employee).
    db::Query Q_EmpresaComprador;
    void AbreDadosEmpresa();
    // The send button of column k: invites its participant by the column's send type.
    void EnviarProposta(int k);
    // "Enviar Convites": every open participant invited by e-mail or through the portal.
    void B_EnviarConvitesClick();
    // The notes and change log of a participant, created with the map.
    TF_CotacaoCompraObservacao* F_CotacaoCompraObservacao;

    // Look-ups: the current material's purchases, stock and adjusted quantities; column k's
    // notes and change log ("Alterar Observações"); column k's open credits (its credit notice).
    void AbreUltimasCompras();
    void AlteraObservacoes(int k);
    void MostraCreditos(int k);

protected:
    void FormShow() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate() override;

private:
    // Layout.
    QWidget* criaCabecalho();
    QWidget* criaColunaEsquerda();
    QWidget* criaColunaValorIdeal();
    QWidget* criaAreaFornecedores();
    void vinculaProcesso();
    void mostraDestino();
    void nivelaColunas();

    // State of the map.
    void leEstado();
    void aplicaEstado();

    // Saves the process record when it is being inserted (or, with tambemEmEdicao, edited) and
    // puts it in edit again.
    void gravaProcesso(bool tambemEmEdicao);

    // Winners: each returns false when the buyer answered No.
    bool apuraVencedor();
    bool cancelaApuracaoVencedor();
    // The participants whose quotation is still open, in position order, in upper case.
    QString participantesEmAberto() const;
    // The purchase orders of the process, year "/" number, in number order.
    QStringList ordensCompra();

    // Material query.
    void ligaConsultaMateriais();
    void materialAposAbrir();
    QString dicaCelula(int k, int row, const QString& campo);
    QString dicaMaterial(int row);
    // The "..." button of a material row.
    void grdMaterialUltimasComprasClick();
    // Column k's look-up buttons and notices.
    void ligaConsultas(ColunaFornecedor& coluna, int k);

    // Supplier terms.
    void pesquisaLocalEntregaProcesso();

    std::unique_ptr<MapaCotacao> mapa_;
    std::vector<ColunaFornecedor*> colunas_;
    QHBoxLayout* areaLayout_;
    QWidget* areaFornecedores_;
    QWidget* bandaTermos_;
    QWidget* colunaEsquerda_;
    QWidget* colunaValorIdeal_;
    Estado estado_ = Estado::Cotando;
    // Whether the savings line was last shown for a map with winners.
    bool economiaComVencedores_ = false;
    QString descricaoPrazoEntrega_;
    QList<QLabel*> rotulosTermos_;
    QLabel* lblProcesso_;
    QLabel* lblAbertura_;
    QLabel* lblOrdemCompra_;
    QLabel* lblDescricao_;
    QLabel* lblLocal_;
};
