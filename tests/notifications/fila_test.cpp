// The queue written without the dialog (as the purchase-order sending writes it): each e-mail with
// all its files or not at all.
#include "notifications/notify.h"
#include "notify_fixture.h"

namespace {

using platform::MessageIcon;

const QByteArray kProposta("%PDF-1.4\0\x01\xff proposta", 22);
// The length is given because QByteArray would otherwise measure the content up to its first zero
// byte. Four bytes, nine of text and the closing zero make 14, so a write that drops the zero
// shows in the base64 comparison.
const QByteArray kPlanilha("\xd0\xcf\x11\xe0 planilha\0", 14);

class Queue : public NotifyTest {
protected:
    // An e-mail of a purchase order to one entity, with the placeholders in both texts.
    static TNotificacoes ordem(const TEntidade& entidade, const QString& chave)
    {
        TNotificacoes n;
        n.chave = chave;
        n.tabela = QStringLiteral("KOLMO_MAT.ORDEM_COMPRA");
        n.remetente = QStringLiteral("compras@kolmo.com.br");
        n.destinatario = QStringLiteral("vendas@alfa.com.br");
        n.assunto = QStringLiteral("Ordem <Numero_Processo>");
        n.mensagem = QStringLiteral("Anexos: <lista_anexo>");
        n.nome = QStringLiteral("FORNECEDOR");
        n.codigoEmpresa = 1;
        n.idProcesso = 2;
        n.Entidade = entidade;
        return n;
    }

    // A file for everyone and one for entity 10 only.
    void anexa(TNotificacoes& n)
    {
        // The last value is the entity the file is for, 0 meaning everyone. The order matters to
        // the failure cases, which spoil index 1: that file belongs to entity 10 alone, so the
        // e-mail to entity 11 stays unharmed.
        n.ListaAnexos = {{QStringLiteral("ORDEM_COMPRA.PDF"), arquivo(QStringLiteral("ORDEM_COMPRA.PDF"), kProposta), QString(), 0},
                         {QStringLiteral("alfa.xls"), arquivo(QStringLiteral("alfa.xls"), kPlanilha), QString(), 10}};
    }

    QString anexos(const QString& chave)
    {
        // Both sides are compared as base64 text, which keeps zero bytes visible. PostgreSQL
        // breaks base64 into lines of 76 characters and Qt does not, so contents longer than 57
        // bytes would no longer compare equal.
        return scalar(QStringLiteral("select string_agg(a.nome_arquivo || '=' || encode(a.anexo, 'base64'), ' ' order by a.id_notificacao_anexo)"
                                     "  from kolmo.notificacao n join kolmo.notificacao_anexo a using (id_notificacao) where n.chave = '%1'")
                          .arg(chave))
            .toString();
    }

    static QString base64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }
};

// Entity 10 gets both files and names both in "<LISTA_ANEXO>"; entity 11 only the one for everyone.
TEST_F(Queue, EachEntityGetsTheFilesForEveryoneAndItsOwnAndListsTheirNames)
{
    const ListaEntidades entidades = convidados();
    TNotificacoes alfa = ordem(entidades[0], QStringLiteral("202600001"));
    TNotificacoes beta = ordem(entidades[1], QStringLiteral("202600002"));
    anexa(alfa);
    anexa(beta);
    TF_Notify dialogo;
    EXPECT_TRUE(dialogo.notificar({alfa, beta}));
    // The texts say "<Numero_Processo>" and "<lista_anexo>" while the tags are in capitals, so
    // this also checks that placeholders are matched in any letter case. The list tag comes empty
    // from convidados(), and the names appear only through the sending.
    EXPECT_EQ(fila("assunto, mensagem, tipo, enviado, tabela", "202600001"),
              QString("Ordem 2026/7|Anexos: ORDEM_COMPRA.PDF; alfa.xls|E|0|KOLMO_MAT.ORDEM_COMPRA"));
    EXPECT_EQ(fila("assunto, mensagem, tipo, enviado", "202600002"), QString("Ordem 2026/7|Anexos: ORDEM_COMPRA.PDF|E|0"));
    EXPECT_EQ(anexos("202600001"), "ORDEM_COMPRA.PDF=" + base64(kProposta) + " alfa.xls=" + base64(kPlanilha));
    EXPECT_EQ(anexos("202600002"), "ORDEM_COMPRA.PDF=" + base64(kProposta));
}

// Whatever fails, the e-mail is not queued without its files: the failing one leaves no row at
// all, the next one is queued, and the result says not everything went.
TEST_F(Queue, AFailingWriteLeavesThatEmailOutWholeAndTheOthersGo)
{
    struct Caso {
        const char* nome;
        std::function<void(Queue&, TNotificacoes&)> estraga;
        // Built from the record after it was spoiled, because the first message quotes the changed
        // path.
        std::function<QString(const TNotificacoes&)> erro;
    };
    const QString longo(300, u'n');
    const Caso casos[] = {
        {"a file that cannot be read",
         [](Queue&, TNotificacoes& n) { n.ListaAnexos[1].caminhoArquivo += QStringLiteral(".apagado"); },
         [](const TNotificacoes& n) {
             return "Erro ao gerar Anexo Notificação. Erro: " + n.ListaAnexos[1].caminhoArquivo + ": No such file or directory";
         }},
        {"a file name the table refuses", [&](Queue&, TNotificacoes& n) { n.ListaAnexos[1].nomeArquivo = longo; },
         [](const TNotificacoes&) {
             return QString("Erro ao gerar Anexo Notificação. Erro: value too long for type character varying(255)");
         }},
        {"a row the table refuses", [](Queue&, TNotificacoes& n) { n.codigoEmpresa = 99; },
         [](const TNotificacoes&) {
             // Company 1 is the only one in the fixture, so 99 breaks the foreign key. Here the
             // e-mail's own row fails, before any attachment, hence the other message prefix.
             return QString("Erro ao gerar Notificação. Erro: insert or update on table \"notificacao\" violates foreign key "
                            "constraint \"notificacao_empresa_fk\"");
         }},
    };
    const ListaEntidades entidades = convidados();
    for (const Caso& caso : casos) {
        // Only the e-mails are deleted by name. The count over the whole attachment table below
        // holds in later passes only if the attachments go with them.
        exec("delete from kolmo.notificacao");
        TNotificacoes alfa = ordem(entidades[0], QStringLiteral("202600001"));
        TNotificacoes beta = ordem(entidades[1], QStringLiteral("202600002"));
        anexa(alfa);
        anexa(beta);
        caso.estraga(*this, alfa);
        dialogs.expectMessage(caso.erro(alfa), MessageIcon::Error);
        TF_Notify dialogo;
        EXPECT_FALSE(dialogo.notificar({alfa, beta})) << caso.nome;
        EXPECT_EQ(scalar("select count(*) from kolmo.notificacao where chave = '202600001'").toInt(), 0) << caso.nome;
        // The one row is entity 11's file. In the first two cases entity 10's first file is good
        // and only its second fails, so a count of 1 shows that the good one was not left behind.
        EXPECT_EQ(scalar("select count(*) from kolmo.notificacao_anexo").toInt(), 1) << caso.nome;
        EXPECT_EQ(anexos("202600002"), "ORDEM_COMPRA.PDF=" + base64(kProposta)) << caso.nome;
        // True although notificar() returned false: one queued e-mail is enough here, while the
        // result needs all of them.
        EXPECT_TRUE(dialogo.notificacoesGeradas()) << caso.nome;
    }
}

}  // namespace
