#pragma once

#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <QColor>
#include <QFrame>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TF_CotacaoCompraDetalhe;
namespace ui {
class DbComboBox;
class DbDateEdit;
class DbEdit;
class DbGrid;
class DbLookupComboBox;
class DbMemo;
class DbRadioGroup;
class DbText;
}  // namespace ui

// One supplier column k of the quotation map: the participant at position k, its prices (a
// grid over the map's material query) and its commercial terms. Every component is named with
// the suffix "_k" ("Q_Fornecedor_3") so that the map can find it by name. Columns are created
// once per position and reused; they are hidden, never destroyed, while the map lives.
// What the map reads once for all its columns when it opens: every participant of the process in
// position order (in the form of the column's Q_Fornecedor) and the payment conditions any of
// them can take (Q_PrazoPagamento's columns, then codigo_fornecedor, null for every supplier).
struct ColunasLidas {
    db::Result participantes{nullptr, nullptr};
    db::Result prazos{nullptr, nullptr};
};

class ColunaFornecedor : public QFrame {
    Q_OBJECT

public:
    ColunaFornecedor(TF_CotacaoCompraDetalhe& mapa, int k, QWidget* parent);
    ~ColunaFornecedor() override;

    const int k;

    db::Query Q_Fornecedor;
    db::UpdateSql Upd_Fornecedor;
    db::Query Q_PrazoPagamento;

    QWidget* pnlMovimentacao;
    QFrame* PanelFornecedor;
    QLabel* txtRazaoFornecedor;
    QLabel* txtVendedorFornecedor;
    QWidget* pnlBotoesFornecedor;
    QToolButton* btnExcluiFornecedor;
    QToolButton* btnImportaPlanilha;
    QLabel* imgFornecedor;
    ui::DbGrid* cxGridFor;
    QFrame* PanelFornecedorCotacao;
    QWidget* PanelFornecedorDados;
    ui::DbEdit* edtLocalEntrega;
    QToolButton* btnLocalEntrega;
    ui::DbText* txtLocalEntrega;
    ui::DbEdit* edtPrazoEntrega;
    QLabel* txtPrazoEntrega;
    ui::DbDateEdit* edtValidade;
    ui::DbLookupComboBox* cmbPrazoPagamento;
    QToolButton* btnCadastroPrazoPagamento;
    ui::DbEdit* edtMoeda;
    QToolButton* btnMoeda;
    ui::DbText* txtMoeda;
    ui::DbRadioGroup* rdgFretePorConta;
    ui::DbEdit* edtValorFrete;
    ui::DbMemo* edtObservacao;
    QToolButton* btnObservacao;
    ui::DbEdit* edtDesconto;
    ui::DbComboBox* edtTipoDesconto;
    ui::DbEdit* edtAcrescimo;
    ui::DbComboBox* edtTipoAcrescimo;
    ui::DbText* txtCifraMoeda;
    ui::DbText* txtValorTotal;
    QWidget* pnlAnexoFornecedor;
    QLabel* lblCaminhoDocumento;
    QToolButton* btnAdicDocumento;
    QToolButton* btnExcDocumento;
    ui::DbText* txtAnexo;
    QFrame* PanelFornecedorBotoes;
    QLabel* lblCreditoFornecedor;
    QToolButton* btnAlteraVencedor;
    QToolButton* btnVencedor;
    QComboBox* ComboProposta;
    QComboBox* cmbFormatoAnexo;
    QToolButton* btnEnviarProposta;
    QFrame* pnlLinha;
    QPushButton* btnEncerrarCotacao;

    // Wires the terms editors and buttons to the column's behaviour (once, after creation).
    void liga();
    // Takes the participant at position k from the rows the map read for every column (see
    // ColunasLidas) and keeps the process for later readings; false when there is none.
    bool abre(double anoProcesso, double numeroProcesso, const ColunasLidas& lidas);
    // The participant's total: freight + items + addition - discount; puts it in edit, does not save.
    void ValorTotalFornecedor();
    // The server wrote the participant's items and computed its total anew.
    void participanteGravado(double valorTotal);
    // Saves the participant when it is in edit.
    void salva();
    // Closes or reopens the participant's quotation ("Encerrar Cotação").
    void EncerrarCotacao();
    // Freight option: the amount is typed only when the buyer pays it.
    void fretePorContaClick();
    // Send type or format chosen: the send button's caption, hint and glyph, and the neighbours
    // that belong to the type (payment conditions unless web, the format only for e-mail).
    void tipoEnvioClick();
    // After an invitation went: the participant is marked as invited (saved) and shows it.
    void marcaPropostaEnviada();
    // "Importar planilha": the proposal workbook the supplier filled in and sent back, read into the
    // column's prices after a preview, through the map's save path (importa_planilha_coluna.cpp).
    void ImportaPlanilha();
    // The participant's attached document: "+" attaches a chosen file, "-" removes it, a click on
    // its name opens a copy in the program's temporary folder.
    void AdicionaAnexo();
    void ExcluiAnexo();
    void AbreAnexo();

    // The participant at position k exists.
    bool temParticipante() const { return Q_Fornecedor.isActive() && !Q_Fornecedor.isEmpty(); }
    bool emEdicao() const;
    // The homologation id of the supplier (food safety), kept by the column.
    int homologacao = -1;

    QColor corColuna() const;
    QColor corCabecalho() const;
    QColor corVencedor() const;

    // Texts of the column in the screen's language.
    void retranslate();

protected:
    // A click on the supplier's name opens its contact data (the map's AlteraParticipante).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const ColunasLidas* lidas_ = nullptr;   // while abre() takes the map's rows

    // After the participant was read: editors by state, close button, status image, credits.
    void aposAbrir();
    // The payment conditions of the column's supplier: from the map's reading while it opens,
    // else read on their own.
    void abrePrazos(double codigoFornecedor);
    void atualizaImagemStatus();
    void mostraTipoEnvio();
    // The document's buttons and name (once, from liga()); the name shown ("Nenhum" for none).
    void ligaAnexo();
    void mostraAnexo();
    void antesDeGravar();
    void aposGravar();
    void moedaSaida();
    void localEntregaSaida();
    void condicaoPagamentoSaida();
    void pesquisaMoeda();
    void pesquisaLocalEntrega();
    void cadastroCondicoesPagamento();

    QWidget* criaCabecalho();
    QWidget* criaTermos();
    QWidget* criaBotoes();
    void criaGrade(const TF_CotacaoCompraDetalhe& mapa);
    void nomeia();

    TF_CotacaoCompraDetalhe& mapa_;
};
