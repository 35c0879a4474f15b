/*
 * Gives a test program its own PostgreSQL database and each test a connection to it. The first
 * call to instance copies the template database; dropIfCreated removes the copy and has to be
 * called, as no destructor does it. DatabaseTest connects and registers the connection before each
 * test and undoes both afterwards. The database outlives the single test, so committed rows stay
 * for the next one.
 */
#include "test_database.h"

#include "platform/db/query.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <cstdlib>

namespace testsupport {

namespace {

// A database cannot be dropped from a connection to itself, so creating and dropping go through
// this one.
QString maintenanceConninfo() { return QStringLiteral("dbname=postgres"); }

QString templateName()
{
    const char* name = std::getenv("KOLMO_TEST_TEMPLATE");
    // PGHOST is required too: without it the client library would fall back to its default server.
    if (!name || !*name || !std::getenv("PGHOST"))
        throw std::runtime_error("no test database server: run the suite through ./test");
    return QString::fromUtf8(name);
}

}  // namespace

namespace {
// Set only by instance, so dropIfCreated can tell that no database was made without making one.
TestDatabase* created = nullptr;
}

TestDatabase& TestDatabase::instance()
{
    static TestDatabase database;
    created = &database;
    return database;
}

TestDatabase::TestDatabase()
{
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLower();
    // The name goes into the SQL unquoted, so other characters become underscores: program
    // "my-tests" with process id 4321 gives t_my_tests_4321.
    program.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    name_ = QStringLiteral("t_%1_%2").arg(program).arg(QCoreApplication::applicationPid());
    const QString source = templateName();
    auto admin = db::Connection::open(maintenanceConninfo());
    admin->exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    // Two programs copying the template at the same moment may collide; try again briefly.
    for (int attempt = 0;; ++attempt) {
        try {
            admin->exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name_, source));
            break;
        } catch (const std::exception&) {
            // Attempts 0 to 20 make 21 tries with 20 pauses of 250 ms, five seconds of waiting,
            // before the error is passed on.
            if (attempt == 20)
                throw;
            QThread::msleep(250);
        }
    }
    created_ = true;
}

QString TestDatabase::conninfo() const { return QStringLiteral("dbname=%1").arg(name_); }

std::unique_ptr<db::Connection> TestDatabase::connect() const { return db::Connection::open(conninfo()); }

void TestDatabase::dropIfCreated()
{
    if (!created || !created->created_)
        return;
    auto admin = db::Connection::open(maintenanceConninfo());
    admin->exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(created->name_));
    created->created_ = false;
}

void DatabaseTest::SetUp()
{
    connection_ = TestDatabase::instance().connect();
    db::registerDatabase(db::kMainDatabase, connection_.get());
}

void DatabaseTest::TearDown()
{
    // Unregistered first, because the registration was made with a plain pointer to the connection
    // destroyed next.
    db::unregisterDatabase(db::kMainDatabase);
    connection_.reset();
}

void DatabaseTest::exec(const QString& sql) { connection_->execScript(sql); }

void DatabaseTest::endThisSession()
{
    // The process id must be read on the fixture's own connection, the one to be ended. With the
    // timeout of 60000 ms the server function waits and returns true only once that process is
    // gone.
    const QString pid = scalar(QStringLiteral("select pg_backend_pid()")).toString();
    auto administrator = TestDatabase::instance().connect();
    db::Query terminate;
    terminate.setConnection(administrator.get());
    terminate.setSqlText(QStringLiteral("select pg_terminate_backend(cast(:pid as integer), 60000)"));
    terminate.paramByName(QStringLiteral("pid")).setAsString(pid);
    terminate.open();
    ASSERT_TRUE(terminate.field(0).value().toBool());
}

void DatabaseTest::emptyAllTables()
{
    const QString tables = scalar(QStringLiteral(
        "select string_agg(quote_ident(schemaname) || '.' || quote_ident(tablename), ', ')"
        "  from pg_tables where schemaname like 'kolmo%' and tablename <> 'dual'")).toString();
    // One statement names all the tables, so foreign keys between them impose no order.
    exec(QStringLiteral("truncate ") + tables + QStringLiteral(" cascade"));
}

QVariant DatabaseTest::scalar(const QString& sql)
{
    db::Query query;
    query.setConnection(connection_.get());
    query.setSqlText(sql);
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

}  // namespace testsupport
