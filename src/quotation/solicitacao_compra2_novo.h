#pragma once

#include "framework/entry_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <QColor>
#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TF_Detalhe_Solicitacao_Compra2_Novo;
namespace ui {
class DbGrid;
class DbLookupComboBox;
}  // namespace ui

// "Legenda": the colour of each situation of a purchase request.
class TF_Solicitacao_Compra2_Novo_Legenda : public QDialog {
    Q_OBJECT

public:
    explicit TF_Solicitacao_Compra2_Novo_Legenda(QWidget* parent = nullptr);
};

// A request's key as the write-off selection names it: "year/number".
struct ChaveSolicitacao {
    QString ano;
    QString numero;
    bool operator==(const ChaveSolicitacao&) const = default;
};

// The columns of a request that decide its colour in the list.
struct LinhaSolicitacao {
    QString aprovado;
    bool temDataAprovacao = false;
    bool temDataBaixa = false;
    double numeroProcesso = 0;
    double ordemCompra = 0;
};

// "Solicitação de Compra": the purchase requests of one company or of all, by situation and
// coloured by situation.
class TF_Solicitacao_Compra2_Novo : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_Solicitacao_Compra2_Novo(QWidget* parent = nullptr);
    ~TF_Solicitacao_Compra2_Novo() override;

    // New, change and delete go through the detail form on the list's row.
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    // The inherited filter; the company box then shows the company of the current row.
    void B_FiltroClick() override;

    // The text colour of a row that is not selected; invalid for the grid's default colour.
    static QColor corDaLinha(const LinhaSolicitacao& linha, bool opcaoBaixa);

    // Reruns the list with the chosen company and situations.
    void b_executaClick();
    bool utilizaBaixa() const { return utilizaBaixa_; }

    // The requests of a comma-separated list of "year/number" keys, each once; nothing when the
    // text is not such a list.
    static std::optional<QList<ChaveSolicitacao>> solicitacoesDaLista(const QString& lista);
    // Appends the current row's request, as "year/number", to the selection for write-off
    // (Ctrl+A): a number alone would name the request of that number in every year.
    void adicionaSolicitacao();
    // Writes off the selected requests, or cancels their write-off, as Combo_Tipo says.
    void b_baixarClick();

    // True when the newest blocking history row of the material blocks it.
    static bool Material_Bloqueado(double codigoMaterial);
    // While the list is in edit: the request's approval as the table holds it now.
    void atualizaAprovacaoSolicitacaoCompra();

    db::Query Q_Solicitacao_Compra;
    db::UpdateSql UpdateSQL1;
    db::Query Q_Empresa;
    db::Query Q_Parametros;

    ui::DbLookupComboBox* DBLookupComboBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QCheckBox* CheckBox4;
    QCheckBox* CheckBox5;
    QCheckBox* CheckBox6;
    QToolButton* b_executa;
    // "Executar Consulta" (F9) of the grid's pop-up menu and of the screen's, while b_executa is
    // enabled; the screen's menu also has "Sair" (Alt+F4).
    QAction* ExecutarConsulta1;
    QToolButton* b_legenda;
    ui::DbGrid* DBGrid1;
    QWidget* Panel_Baixa;
    QComboBox* Combo_Tipo;
    QLineEdit* Edit_Solicitacao;
    QToolButton* b_baixar;
    QToolButton* b_LimparSolicitacoes;

    // The detail form that edits the list's rows; owned by the list.
    TF_Detalhe_Solicitacao_Compra2_Novo* F_Detalhe;

    QString situacao;
    QString soma;
    QString aux;

protected:
    void FormShow() override;

private:
    void parametrosSituacao();
    // The company chosen in the box, with the situations of the last run.
    void empresaEscolhida();
    // A new request: the connection's employee and cost object, the chosen company, no priority.
    void Q_Solicitacao_CompraAfterInsert();
    void legendaBaixar();
    void atualizaBaixa(const QList<ChaveSolicitacao>& solicitacoes, bool baixar);

    bool utilizaBaixa_ = false;
};
