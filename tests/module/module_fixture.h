#pragma once

#include "scripted_dialogs.h"
#include "test_database.h"

// The module synchronised with the test's connection (as the host does), its dialogs scripted;
// released again at the end of the test.
class ModuleTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a session row as the host does, on the test's connection.
    void addSessionRow(const QString& name, const QString& value, int order);
    void dbSync();

    testsupport::ScriptedDialogs dialogs;
};
