// Two live sessions writing the same participants of one quotation, each listing them in its own
// order. A third session holds one row for a moment so that the two writes overlap the same way
// every run: the first write waits for that row, the second runs meanwhile (or queues behind the
// first). Every write locks the rows it changes in one fixed order, so both complete and neither
// is refused as a deadlock; and the participant totals count both, whichever committed first.
#include "platform/db/database_error.h"
#include "test_database.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#include <optional>
#include <thread>

namespace {

// A session running one statement in a thread of its own.
class Sessao {
public:
    Sessao() : conexao_(testsupport::TestDatabase::instance().connect()), pid_(PQbackendPID(conexao_->handle())) {}
    ~Sessao()
    {
        if (thread_.joinable())
            thread_.join();
    }

    void inicia(const QString& sql)
    {
        thread_ = std::thread([this, sql] {
            try {
                conexao_->exec(sql);
            } catch (const db::DatabaseError& e) {
                erro_ = e.message();
            }
            terminou_ = true;
        });
    }
    // The server's message, empty when the statement ran.
    QString conclui()
    {
        thread_.join();
        return erro_.value_or(QString());
    }
    int pid() const { return pid_; }
    bool terminou() const { return terminou_; }

private:
    std::unique_ptr<db::Connection> conexao_;
    int pid_;
    std::thread thread_;
    std::atomic<bool> terminou_{false};
    std::optional<QString> erro_;
};

// Participants 1001 and 1002 of quotation 100 quote materials 10 and 20, unpriced; their item rows
// are 1 (1001, 10), 2 (1001, 20), 3 (1002, 10) and 4 (1002, 20).
class LockOrder : public testsupport::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        emptyAllTables();
        QFile fornecedores(QStringLiteral(DB_TESTS_DIR "/dois_fornecedores.psql"));
        ASSERT_TRUE(fornecedores.open(QIODevice::ReadOnly));
        exec(QString::fromUtf8(fornecedores.readAll()));
        exec(QStringLiteral(
            "insert into kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)"
            "  values (2026, 1, current_date, 1);"
            "insert into kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) values (100, 2026, 1);"
            "insert into kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor,"
            "  ordem, valor_frete, data_validade) values (1001, 100, 1, 1, 10, current_date + 30), (1002, 100, 2, 2, 0, current_date + 30);"
            "insert into kolmo_mat.cotacao_compra_material (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material,"
            "  codigo_unidade_medida, quantidade, quantidade_compra)"
            "  values (1, 1001, 10, 'UN', 10, 10), (2, 1001, 20, 'UN', 5, 5), (3, 1002, 10, 'UN', 10, 10), (4, 1002, 20, 'UN', 5, 5);"
            "select kolmo_mat.pkg_portal_cotacao__emite_token(1002, '\\x02', 30);"));
    }

    // Waits until the session waits for a row another session holds, or has finished.
    bool esperaBloqueio(const Sessao& s, bool aceitaFim)
    {
        const QDeadlineTimer limite(10000);
        while (!limite.hasExpired()) {
            if (aceitaFim && s.terminou())
                return true;
            if (scalar(QStringLiteral("select wait_event_type from pg_stat_activity where pid = %1").arg(s.pid())).toString()
                == QLatin1String("Lock"))
                return true;
            QThread::msleep(10);
        }
        return false;
    }
};

// The map's save of one material row (src/quotation/sql/materiais/grava_itens.sql): the listed
// participants' unit price, in the order given, as read from the unpriced rows above.
QString gravaMapa(int material, const std::vector<int>& participantes, double preco)
{
    const int quantidade = material == 10 ? 10 : 5;
    const QString lido = QStringLiteral(
        "{\"quantidade\": %1, \"quantidade_compra\": %1, \"valor_unitario\": %2, \"codigo_unidade_medida\": \"UN\","
        " \"valor_imposto\": 0, \"percentual_icms\": 0, \"tipo_imposto\": \"%\", \"valor_total\": 0, \"prazo_entrega\": null,"
        " \"marca\": null, \"valor_acrescimo\": 0, \"valor_desconto\": 0, \"valor_icms_st\": 0}");
    QStringList itens;
    for (int p : participantes)
        itens << QStringLiteral("{\"id_cotacao_compra_fornecedor\": %1, \"lido\": %2, \"novo\": %3}")
                     .arg(p)
                     .arg(lido.arg(quantidade).arg(0), lido.arg(quantidade).arg(preco));
    return QStringLiteral("select * from kolmo_mat.pkg_cotacao_compra_material__grava_itens(%1, 'UN', '[%2]')")
        .arg(material)
        .arg(itens.join(QStringLiteral(", ")));
}

// The portal's save of participant 1002's page: both its items at the given unit price.
QString gravaPortal(double preco)
{
    QStringList itens;
    for (int item : {3, 4})
        itens << QStringLiteral("{\"id_cotacao_compra_material\": \"%1\", \"quantidade_compra\": \"%2\", \"valor_unitario\": \"%3\","
                                " \"tipo_imposto\": \"P\"}")
                     .arg(item)
                     .arg(item == 3 ? 10 : 5)
                     .arg(preco);
    return QStringLiteral("select kolmo_mat.pkg_portal_cotacao__grava('\\x02', '{\"data_validade\": \"%1\"}', '[%2]', false)")
        .arg(QDate::currentDate().addDays(10).toString(Qt::ISODate), itens.join(QStringLiteral(", ")));
}

struct Caso {
    const char* nome;
    const char* retido;  // what the third session holds while the first write starts
    QString primeira;
    QString segunda;
    const char* precos;  // the unit prices stored afterwards, items 1 to 4
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class Opposed : public LockOrder, public ::testing::WithParamInterface<Caso> {};

TEST_P(Opposed, BothWritesCompleteAndTheTotalsAddUp)
{
    const Caso& caso = GetParam();
    Sessao a;
    Sessao b;
    // Declared after the sessions, so that a failed check ends this one (and frees them) first.
    auto retencao = testsupport::TestDatabase::instance().connect();
    retencao->execScript(QStringLiteral("begin; ") + QLatin1String(caso.retido));

    a.inicia(caso.primeira);
    ASSERT_TRUE(esperaBloqueio(a, false)) << "the first write waits for the held row";
    b.inicia(caso.segunda);
    ASSERT_TRUE(esperaBloqueio(b, true));
    retencao->execScript(QStringLiteral("commit"));

    EXPECT_EQ(a.conclui(), QString()) << "first write";
    EXPECT_EQ(b.conclui(), QString()) << "second write";
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(cast(trim_scale(valor_unitario) as text), ' ' order by id_cotacao_compra_material)"
                                    "  from kolmo_mat.cotacao_compra_material")).toString(),
              QLatin1String(caso.precos));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from kolmo_mat.cotacao_compra_fornecedor"
                                    " where valor_total is distinct from"
                                    "       kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(id_cotacao_compra_fornecedor)"))
                  .toInt(),
              0)
        << "every participant total counts both writes";
}

INSTANTIATE_TEST_SUITE_P(
    Writes, Opposed,
    ::testing::Values(
        Caso{"MapSavesOfTwoMaterialsListingTheParticipantsInOppositeOrders",
             "select 1 from kolmo_mat.cotacao_compra_material where id_cotacao_compra_material = 1 for update",
             gravaMapa(10, {1001, 1002}, 2.5), gravaMapa(20, {1002, 1001}, 7), "2.5 7 2.5 7"},
        Caso{"MapSavesOfTwoMaterialsQueuedOnTheSameParticipant",
             "select 1 from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = 1001 for update",
             gravaMapa(10, {1001, 1002}, 2.5), gravaMapa(20, {1002, 1001}, 7), "2.5 7 2.5 7"},
        Caso{"MapSaveAndThePortalSaveOfOneOfItsParticipants",
             "select 1 from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = 1001 for update",
             gravaMapa(10, {1002, 1001}, 2.5), gravaPortal(4), "2.5 0 4 4"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
