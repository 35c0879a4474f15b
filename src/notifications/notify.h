#pragma once

#include "framework/single_form5.h"
#include "notificacoes.h"
#include "platform/db/query.h"

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
namespace ui { class DbGrid; }

// "Notificação": e-mails to a list of recipient entities, queued for the mail dispatcher. The
// caller prepares the dialog (gerenciarNotificacoes: notification process, table, entities with
// their placeholder values, company), may add attachments and preset subject and message, and
// shows it; the buyer reviews recipients, sender, subject, message and files and presses
// "&Enviar". The dialog closes accepted when it queued anything; "&Sair" queues nothing.
//
// Without showing it, a caller may queue notifications it built itself with notificar.
class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Notify(QWidget* parent = nullptr);

    // Prepares a sending: the notification process (its senders, templates and address type),
    // the table the e-mails are about, the recipients (one grid row each, ticked, with their
    // addresses of the process's type), the company, and whether the attachment list shows.
    void gerenciarNotificacoes(int idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    // Adds a copy of the attachment for one entity (0: for everyone); a file name already
    // attached is refused with a warning and false.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    const QList<TAnexo>& anexos() const { return anexos_; }

    // Queues the notifications as they are, each with its files in one transaction; true when
    // every one was queued (each failure was shown).
    bool notificar(const ListaNotificacoes& pListaNotificacoes);
    // Shows the first reason a notification cannot go (a warning) and returns false; true when all can.
    bool validarListaDeEmail(const ListaNotificacoes& pListaNotificacoes);

    // Whether "&Enviar" queued anything.
    bool notificacoesGeradas() const { return geradas_ > 0; }

    void B_EnviarClick();
    void btnAdicionarEmailClick();
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();
    void btnSelecionarAssuntoClick();
    void btnAnexarArquivoClick();
    void btnRemoverAnexoClick();
    void lvAnexosDblClick();

    QToolButton* B_Enviar;
    QComboBox* cmbRemetente;
    QGroupBox* gbDestinatarios;
    db::Query Q_Destinatarios;  // SELECIONADO, ID_ENTIDADE, CODIGO_CLIENTE, RAZAO_SOCIAL, EMAIL; never written
    ui::DbGrid* grdDestinatarios;
    QPushButton* btnAdicionarEmail;
    QPushButton* btnSelecionarTodos;
    QPushButton* btnDesmarcarTodos;
    QPushButton* btnInverterSelecao;
    QLineEdit* edtAssunto;
    QPushButton* btnSelecionarAssunto;
    QPlainTextEdit* meMensagens;
    QGroupBox* pnlAnexos;
    QTreeWidget* lvAnexos;
    QPushButton* btnAnexarArquivo;
    QPushButton* btnRemoverAnexo;

protected:
    void retranslate() override;

private:
    QWidget* criaDestinatarios();
    QWidget* criaAnexos();
    void alimentarGridDestinatario();
    ListaNotificacoes alimentarListaNotificacoes();
    // Sets every row's tick from its current one (1 ticked, 0 not).
    void marcaLinhas(const std::function<int(int)>& marca);
    int linhasMarcadas();
    void mostraAnexos();

    int idProcesso_ = 0;
    QString tabela_;
    double codigoEmpresa_ = 0;
    ListaEntidades entidades_;
    QList<TAnexo> anexos_;
    int geradas_ = 0;
    QLabel* lblRemetente_;
    QLabel* lblAssunto_;
    QLabel* lblMensagem_;
};
