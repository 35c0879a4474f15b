#pragma once

#include "platform/db/connection.h"
#include "qt_printers.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// The database of one test program: a copy of the template database that ./test builds from
// db/, created on first use and dropped when the program ends.
class TestDatabase {
public:
    static TestDatabase& instance();

    const QString& name() const { return name_; }
    QString conninfo() const;
    std::unique_ptr<db::Connection> connect() const;
    // Drops the database if this program created one.
    static void dropIfCreated();

private:
    TestDatabase();
    QString name_;
    bool created_ = false;
};

// A fixture with a fresh connection to the program's database, registered as "Data_Base".
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& connection() { return *connection_; }
    // Runs the test's own statements on the fixture's connection (several at once allowed: the
    // test wrote them).
    void exec(const QString& sql);
    // The first column of the first row, null when there is none.
    QVariant scalar(const QString& sql);
    // Ends the fixture's session from a second connection, as an administrator would, and waits
    // until it is gone: the next statement on connection() fails as on a lost connection.
    void endThisSession();
    // Empties every table of the ERP's schemas (for tests that load shared reference rows).
    void emptyAllTables();

private:
    std::unique_ptr<db::Connection> connection_;
};

}  // namespace testsupport
