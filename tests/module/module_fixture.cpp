/*
 * Loads the module around each database test and lets the test play the host, writing session rows
 * and handing over its connection.
 */
#include "module_fixture.h"

#include "entry/module_entry.h"
#include "platform/clock.h"
#include "platform/db/query.h"

void ModuleTest::SetUp()
{
    DatabaseTest::SetUp();
    module_entry::load();
}

void ModuleTest::TearDown()
{
    // The module is released first, while the connection it was handed still exists.
    module_entry::libExit();
    platform::setLocalClock({});
    DatabaseTest::TearDown();
}

void ModuleTest::addSessionRow(const QString& name, const QString& value, int order)
{
    db::Query q;
    q.setConnection(&connection());
    q.setSqlText(QStringLiteral("insert into kolmo.kolmo_session (name, c_value, n_value) values (:n, :c, :o)"));
    q.paramByName(QStringLiteral("n")).setAsString(name);
    q.paramByName(QStringLiteral("c")).setAsString(value);
    q.paramByName(QStringLiteral("o")).setAsFloat(order);
    q.execSql();
}

void ModuleTest::dbSync() { module_entry::dbSync(connection().handle()); }
