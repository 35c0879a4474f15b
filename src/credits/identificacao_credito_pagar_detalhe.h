#pragma once

#include "framework/detail_grid2.h"
#include "identificacao_credito_pagar_detalhe_titulo.h"
#include "platform/db/query.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace ui { class DbGrid; class DbText; }

// "Detalhes Crédito Fornecedor": one supplier credit (the credit list's current row) and the
// payable titles paid with it. A title typed in the search box is paid at once ("&Baixar", or
// leaving the box) or through the payment form ("Baixar(&Detalhes)"); payments are changed
// (accounts only) and removed. The server keeps the credit's identification with every change;
// the form shows the new pending amount and total.
class TF_IdentificacaoCreditoPagarDetalhe : public TF_DetailGrid2 {
    Q_OBJECT

public:
    // credito: the credit list's query, standing on the credit shown.
    explicit TF_IdentificacaoCreditoPagarDetalhe(db::Query& credito, QWidget* parent = nullptr);
    ~TF_IdentificacaoCreditoPagarDetalhe() override;

    // Shows the credit with every control disabled but "Sair".
    void MostraSomenteLeitura();

    void b_baixarClick();
    void b_baixardetalheClick();
    void b_modificaClick();
    void b_excluiClick();
    void b_titulosClick();
    // Reopens the payments and their total and shows the credit's pending amount and situation
    // as the server now holds them.
    void AtualizaTotal();

    db::Query Q_Titulo;
    db::Query Q_Total;

    QComboBox* ComboBox1;
    QLineEdit* edPesquisa;
    QToolButton* b_titulos;
    QPushButton* b_baixar;
    QPushButton* b_baixardetalhe;
    QPushButton* b_modifica;
    QPushButton* b_exclui;
    ui::DbGrid* DBGrid1;
    ui::DbText* TxtTotal;
    std::unique_ptr<TF_IdentificacaoCreditoPagarDetalheTitulo> F_Titulo;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double idCredito() const;
    // The open title the search box names for the credit; refused with the server's text.
    double tituloDigitado();
    // Pays the typed title at once or through the payment form; a refusal empties the box.
    void baixa(TF_IdentificacaoCreditoPagarDetalheTitulo::Modo modo);
    void limpaPesquisa();
    void montaCabecalho(QWidget* painel);

    db::Query& credito_;
    QGroupBox* Titulos;
    QLabel* lbCriterio;
    QList<QLabel*> rotulos_;
    bool somenteLeitura_ = false;
};
