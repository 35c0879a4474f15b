// The addresses typed for a recipient are kept with its entity for the next e-mail.
#include "notifications/emails_entidade.h"
#include "notifications/instrucoes_notificacao.h"
#include "notify_fixture.h"
#include "platform/db/query.h"

#include <QElapsedTimer>
#include <QThread>
#include <thread>

namespace {

class Addresses : public NotifyTest {
protected:
    static TNotificacoes para(const QString& chave, int processo, const QString& destinatario)
    {
        TNotificacoes n;
        n.chave = chave;
        n.idProcesso = processo;
        n.destinatario = destinatario;
        return n;
    }

    // The entity's addresses of a type, as stored, in the order stored.
    QString enderecos(int entidade, const QString& tipo)
    {
        return scalar(QStringLiteral("select string_agg(email, ';' order by id_entidade_email) from kolmo_ven.entidade_email"
                                     " where id_entidade = %1 and coalesce(tipo_mail, 'PE') = '%2'")
                          .arg(entidade)
                          .arg(tipo))
            .toString();
    }
};

TEST_F(Addresses, NewAddressesAreStoredInLowerCaseUnderTheProcesssTypeOnce)
{
    struct Caso {
        const char* nome;
        int processo;
        const char* digitado;
        const char* tipo;
        const char* depois;
    };
    const QString longo = QString(150, u'x') + QStringLiteral("@alfa.com.br");
    const Caso casos[] = {
        {"known, another letter case", 2, "VENDAS@alfa.com.br", "CP", "vendas@alfa.com.br;cotacao@alfa.com.br"},
        {"new, with blanks and line breaks", 2, " Novo@Alfa.com.br ;\r\ncotacao@alfa.com.br\n; ", "CP",
         "vendas@alfa.com.br;cotacao@alfa.com.br;novo@alfa.com.br"},
        {"known under another type only", 2, "financeiro@alfa.com.br", "CP",
         "vendas@alfa.com.br;cotacao@alfa.com.br;novo@alfa.com.br;financeiro@alfa.com.br"},
        {"finance process", 1, "Cobranca@Alfa.com.br;financeiro@ALFA.com.br", "FI", "financeiro@alfa.com.br;cobranca@alfa.com.br"},
        {"other processes: personal, where no type counts as personal", 3, "diretor@alfa.com.br", "PE", "diretor@alfa.com.br"},
    };
    for (const Caso& caso : casos) {
        salvarEmailsDestinatarios({para(QStringLiteral("10"), caso.processo, QString::fromUtf8(caso.digitado))});
        EXPECT_EQ(enderecos(10, QLatin1String(caso.tipo)), QString(caso.depois)) << caso.nome;
    }
    // An address the table cannot hold is left out; the others of the list are stored.
    salvarEmailsDestinatarios({para(QStringLiteral("11"), 2, longo + QStringLiteral(";outro@beta.com.br"))});
    EXPECT_EQ(enderecos(11, QStringLiteral("CP")), QString("compras@beta.com.br;outro@beta.com.br"));
}

// Two buyers send to the same entity with the same new address at the same time: B has stored it
// and not committed yet; A waits for B and then finds it stored.
TEST_F(Addresses, TwoUsersStoringTheSameNewAddressStoreItOnce)
{
    auto b = testsupport::TestDatabase::instance().connect();
    b->startTransaction();
    db::Query trava, insere;
    trava.setConnection(b.get());
    trava.setSql(SqlNotificacao(QStringLiteral("entidade_trava")));
    trava.paramByName(QStringLiteral("id_entidade")).setAsString(QStringLiteral("10"));
    insere.setConnection(b.get());
    insere.setSql(SqlNotificacao(QStringLiteral("email_insere")));
    insere.paramByName(QStringLiteral("id_entidade")).setAsString(QStringLiteral("10"));
    insere.paramByName(QStringLiteral("tipo_mail")).setAsString(QStringLiteral("CP"));
    insere.paramByName(QStringLiteral("email")).setAsString(QStringLiteral("novo@alfa.com.br"));
    trava.open();
    insere.execSql();
    // B commits once A is seen waiting for it (or after ten seconds, when A did not wait).
    const int pidA = scalar("select pg_backend_pid()").toInt();
    std::thread confirmaB([&] {
        auto observador = testsupport::TestDatabase::instance().connect();
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 10000) {
            const db::Result espera = observador->exec(
                QStringLiteral("select 1 from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'").arg(pidA));
            if (PQntuples(espera.get()) > 0)
                break;
            QThread::msleep(20);
        }
        b->commit();
    });
    salvarEmailsDestinatarios({para(QStringLiteral("10"), 2, QStringLiteral("Novo@Alfa.com.br"))});
    confirmaB.join();
    EXPECT_EQ(scalar("select count(*) from kolmo_ven.entidade_email where id_entidade = 10 and email = 'novo@alfa.com.br'").toInt(), 1);
}

}  // namespace
