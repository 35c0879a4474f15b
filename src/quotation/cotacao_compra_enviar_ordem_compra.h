#pragma once

#include "framework/single_form5.h"
#include "platform/db/query.h"

#include <QImage>
#include <optional>

class QComboBox;
class QLabel;
namespace ui { class DbGrid; }

// "Enviar Orden(s) de Compra": the approved purchase orders of one process, each with its
// supplier, the way it goes ("Impresso", "E-Mail", "Web") and a tick. "&Enviar" e-mails each
// ticked order not to be printed as "ORDEM_COMPRA.PDF", with the request documents flagged for
// suppliers, through the e-mail queue, and shows the ticked printed orders together in the
// preview. An order is marked as sent in the transaction that queues its e-mail, or when it goes
// to the preview; another buyer's sending of the same order in between is refused.
class TF_CotacaoCompraEnviarOrdemCompra : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent = nullptr);

    // Reads the process's orders, the senders and the process's request documents.
    void abre(double anoProcesso, double numeroProcesso, const QString& processoCompra, double codigoEmpresa);

    void B_EnviarClick();
    void B_SelecionarTodosClick();

    db::Query Q_Fornecedor;  // the order list; ticks and send types stay in the dialog
    db::Query Q_Anexos;      // the request documents to send, without their contents
    QComboBox* cmbRemetente;
    ui::DbGrid* grdFornecedor;
    QToolButton* B_Enviar;
    QToolButton* B_SelecionarTodos;
    QAction* Enviar1;
    QAction* SelecionarTodos1;

protected:
    void retranslate() override;

private:
    struct Ordem;
    void enviaEmail(const Ordem& ordem);
    void imprime(const QList<Ordem>& ordens);
    // Marks the order as sent as the list read it; refused when another user sent it since.
    static void marcaEnviada(const Ordem& ordem);
    // The company and buyer data that fill the e-mails' placeholders.
    void abreDadosEmpresa();
    const std::optional<QImage>& logotipo();
    // The interface shows Spanish: the printed order leaves the state registrations out.
    static bool espanhol();

    db::Query Q_EmpresaComprador;
    double anoProcesso_ = 0;
    double numeroProcesso_ = 0;
    QString processoCompra_;
    double codigoEmpresa_ = 0;
    std::optional<std::optional<QImage>> logotipo_;
    QLabel* lblRemetente_;
};
