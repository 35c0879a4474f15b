#include "transaction.h"

#include "connection.h"

namespace db {

namespace {
int savepointCounter = 0;
}

Transaction::Transaction(Connection& connection)
    : connection_(connection)
{
    if (connection_.inTransaction()) {
        savepoint_ = "kolmo_sp_" + QByteArray::number(++savepointCounter);
        connection_.exec("SAVEPOINT " + savepoint_);
    } else {
        connection_.startTransaction();
    }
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

// Runs while an exception unwinds: a failure here (a lost connection) must not replace the
// error that is on its way to the user.
void Transaction::rollback() noexcept
{
    done_ = true;
    try {
        if (!connection_.isConnected())
            return;
        if (savepoint_.isEmpty()) {
            if (connection_.inTransaction())
                connection_.rollback();
        } else {
            connection_.exec("ROLLBACK TO SAVEPOINT " + savepoint_);
            connection_.exec("RELEASE SAVEPOINT " + savepoint_);
        }
    } catch (...) {
    }
}

}  // namespace db
