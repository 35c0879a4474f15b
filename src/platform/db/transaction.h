#pragma once

#include <QByteArray>

namespace db {

class Connection;

// The one way the module writes in a transaction:
//
//     db::Transaction tx(connection);
//     ... statements ...
//     tx.commit();
//
// With no transaction open, the guard begins one and commit() commits it. Inside a transaction
// somebody else opened, the guard marks a savepoint instead: commit() only releases it, so the
// caller's transaction stays the caller's to commit. Leaving the scope without commit() (an
// exception) rolls back what the guard began, and nothing of the caller's work.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // True when the guard began the transaction itself (not a savepoint inside another one).
    bool isOutermost() const { return savepoint_.isEmpty(); }

private:
    void rollback() noexcept;

    Connection& connection_;
    QByteArray savepoint_;   // empty when the guard began the transaction
    bool done_ = false;
};

// Reading a statement that carries text a user typed (a filter's criterion): in a read-only
// transaction, so the statement can select rows and nothing else; a function it calls that
// writes fails with the server's "cannot execute ... in a read-only transaction".
//
//     {
//         db::ReadOnlyTransaction readOnly(connection);
//         query.open();
//     }   // ended here, before anything else runs on the connection
//
// With no transaction open, the guard begins one READ ONLY and REPEATABLE READ (every statement
// inside sees one snapshot); inside someone else's it marks a savepoint and makes the rest of the
// transaction read-only until the savepoint is rolled back (the snapshot is then the caller's).
// Either way the end rolls back: nothing read needs keeping, and the caller's transaction is
// read-write again afterwards.
class ReadOnlyTransaction {
public:
    explicit ReadOnlyTransaction(Connection& connection);
    ~ReadOnlyTransaction();
    ReadOnlyTransaction(const ReadOnlyTransaction&) = delete;
    ReadOnlyTransaction& operator=(const ReadOnlyTransaction&) = delete;

private:
    Connection& connection_;
    QByteArray savepoint_;   // empty when the guard began the transaction
};

}  // namespace db
