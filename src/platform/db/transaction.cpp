#include "transaction.h"

#include "connection.h"

namespace db {

namespace {
int savepointCounter = 0;

// Marks a savepoint of a new name inside the open transaction; its name.
QByteArray markSavepoint(Connection& connection)
{
    const QByteArray name = "kolmo_sp_" + QByteArray::number(++savepointCounter);
    connection.exec("SAVEPOINT " + name);
    return name;
}

// Undoes what a guard began: its savepoint, or the whole transaction when it began it. Runs
// while an exception may be unwinding, so a failure here (a lost connection) must not replace
// the error on its way to the user.
void undo(Connection& connection, const QByteArray& savepoint) noexcept
{
    try {
        if (!connection.isConnected())
            return;
        if (savepoint.isEmpty()) {
            if (connection.inTransaction())
                connection.rollback();
        } else {
            connection.exec("ROLLBACK TO SAVEPOINT " + savepoint);
            connection.exec("RELEASE SAVEPOINT " + savepoint);
        }
    } catch (...) {
    }
}

}  // namespace

Transaction::Transaction(Connection& connection)
    : connection_(connection)
{
    if (connection_.inTransaction())
        savepoint_ = markSavepoint(connection_);
    else
        connection_.startTransaction();
}

Transaction::~Transaction()
{
    if (!done_)
        rollback();
}

void Transaction::commit()
{
    if (savepoint_.isEmpty())
        connection_.commit();
    else
        connection_.exec("RELEASE SAVEPOINT " + savepoint_);
    done_ = true;
}

void Transaction::rollback() noexcept
{
    done_ = true;
    undo(connection_, savepoint_);
}

ReadOnlyTransaction::ReadOnlyTransaction(Connection& connection)
    : connection_(connection)
{
    if (connection_.inTransaction()) {
        savepoint_ = markSavepoint(connection_);
        try {
            connection_.exec(QByteArrayLiteral("SET LOCAL transaction_read_only = on"));
        } catch (...) {
            undo(connection_, savepoint_);
            throw;
        }
    } else {
        connection_.exec(QByteArrayLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
    }
}

ReadOnlyTransaction::~ReadOnlyTransaction() { undo(connection_, savepoint_); }

}  // namespace db
