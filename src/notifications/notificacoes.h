#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// What a notification is made of before it is queued: the recipient entity with the values of
// its placeholders, the files attached, and the e-mail itself.

// A placeholder of a subject or message ("<NUMERO_PROCESSO>") and the value that replaces it.
struct TTag {
    QString variavel;
    QVariant valor;
};

// A recipient entity and its placeholders. Tags are appended, never merged: a placeholder may
// occur several times, and the first of them is the one that replaces it.
class TEntidade {
public:
    TEntidade() = default;
    explicit TEntidade(double id) : idEntidade(id) {}

    void adicionarTag(const TTag& tag) { ListaTags.append(tag); }
    void adicionarTag(const QString& variavel, const QVariant& valor) { ListaTags.append({variavel, valor}); }

    double idEntidade = 0;
    QList<TTag> ListaTags;
};

// A file to attach. idEntidade 0: for every recipient; otherwise only for that entity.
struct TAnexo {
    QString nomeArquivo;     // without folders
    QString caminhoArquivo;  // where the file is read when the notification is queued
    QString tamanhoArquivo;  // the size as shown ("1,5 Mb")
    double idEntidade = 0;
};

// One e-mail for one recipient entity, as the queue takes it.
struct TNotificacoes {
    QString chave;         // the key of the row the e-mail is about, as text
    QString tabela;        // the table of that row ("KOLMO_MAT.PROCESSO_COMPRA")
    QString remetente;
    QString destinatario;  // addresses separated by ";"
    QString assunto;
    QString mensagem;
    QString nome;          // the recipient's name, for messages
    double codigoEmpresa = 0;
    int idProcesso = 0;    // the notification process
    QList<TAnexo> ListaAnexos;  // one per file name
    TEntidade Entidade;    // whose tags fill subject and message
};

// The recipients handed to the dialog (each entity once) and the e-mails handed to the queue.
using ListaEntidades = QList<TEntidade>;
using ListaNotificacoes = QList<TNotificacoes>;
