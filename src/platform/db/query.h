#pragma once

#include "field.h"
#include "param.h"
#include "result.h"
#include "row_table.h"
#include "sql_parameters.h"
#include "update_sql.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <unordered_map>
#include <memory>
#include <vector>

struct pg_result;

namespace db {

class Connection;
namespace pg { class BoundValues; }

enum class State { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

using Bookmark = quint64;

enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };

// A statement with its rows in memory: the dataset every screen works through.
//
// SQL is held as lines. Parameters are named (:name) and always bound as libpq parameters.
// Rows are fetched at open. A row is changed through edit()/insert()/append(), the fields'
// setValue() and post(); with cached updates on, changes wait in the cache until
// applyUpdates() runs the update object's statements and commitUpdates() clears the cache.
// Event handlers may throw platform::SilentAbort to stop the operation they precede.
class Query : public QObject {
    Q_OBJECT

public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    // Connection: by alias ("Data_Base" unless told otherwise) or a given one.
    void setDatabaseName(const QString& alias) { databaseName_ = alias; }
    const QString& databaseName() const { return databaseName_; }
    void setConnection(Connection* connection) { connection_ = connection; }
    Connection& connection() const;

    // SQL text. Changing it closes the query; parameters keep their values by name.
    const QStringList& sql() const { return sql_; }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }
    void setSql(const QStringList& lines);
    void setSqlText(const QString& text);
    void addSql(const QString& line);
    void clearSql() { setSql({}); }

    Params& params() { return params_; }
    Param& paramByName(const QString& name) { return params_.byName(name); }

    void open();
    void close();
    bool isActive() const { return state_ != State::Inactive; }
    // For a statement that carries text a user typed (a filter's criterion): open() reads it in a
    // read-only transaction (db::ReadOnlyTransaction), ended before the open's hooks run, so the
    // statement can narrow the rows and write nothing. Kept until turned off, through every reopen.
    void setReadOnlyOpen(bool on) { readOnlyOpen_ = on; }
    bool readOnlyOpen() const { return readOnlyOpen_; }
    // Makes the rows the query takes of what the statement returned (rows of one kind laid out
    // beside rows of another, say: see RowLayout). It runs inside open()'s read-only transaction,
    // so what it reads through readWithParams() sees the same snapshot as the statement. Kept
    // until replaced (an empty function turns it off), through every reopen.
    using ResultShaper = std::function<RowTable(Result)>;
    void setResultShaper(ResultShaper shaper) { shaper_ = std::move(shaper); }
    // Runs a statement (this query's own when none is given) with this query's parameters, bound
    // by name, on its connection and gives its rows without opening: another statement for a
    // result shaper, or rows that several queries share (see openRows). Throws DatabaseError.
    Result readWithParams(const QStringList& sql) const;
    Result readWithParams() const { return readWithParams(sql_); }
    // Opens on rows read elsewhere in the form the statement gives (one statement read the rows
    // of several queries); statement and parameters stay for the next open().
    void openRows(Result rows);
    // Runs the statement without keeping rows; returns the rows it changed.
    int execSql();
    int rowsAffected() const { return rowsAffected_; }

    State state() const { return state_; }

    // Fields of the open query, in column order.
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) const { return *fields_.at(index); }
    Field* findField(const QString& name) const;
    Field& fieldByName(const QString& name) const;
    FieldOptions& fieldOptions(const QString& name);

    // Navigation.
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int currentRow() const { return current_; }
    int recNo() const { return current_ + 1; }
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    void setCurrentRow(int row);

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const { return rowOf(bookmark) >= 0; }
    void gotoBookmark(Bookmark bookmark);
    bool locate(const QStringList& fields, const QVariantList& values, int options = 0);
    QVariant lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& resultField) const;

    // Any row without moving to it (the edit buffer for the row being edited).
    QVariant valueAt(int row, int field) const;
    UpdateStatus updateStatusAt(int row) const;

    // Editing.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Posts a changed row, cancels an untouched one.
    void checkBrowseMode();
    // Asks bound editors to hand over text typed but not yet written to the field (done by
    // post() and checkBrowseMode() before they look at the row).
    void updateRecord() { emit updateRecordRequested(); }
    // A field changed since edit()/insert().
    bool isModified() const { return modified_; }
    // Puts into the current row a value the database now holds because another statement wrote
    // it (a total the server recomputed): the row neither goes into edit nor into the cache, and
    // later changes compare with this value. An edit in progress sees it too.
    void refreshValue(const QString& field, const QVariant& value);

    // Cached updates.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const { return cachedUpdates_; }
    void setUpdateObject(UpdateSql* updateSql) { updateSql_ = updateSql; }
    UpdateSql* updateObject() const { return updateSql_; }
    bool updatesPending() const { return !changes_.empty(); }
    UpdateStatus updateStatus() const { return current_ < 0 ? UpdateStatus::Unmodified : updateStatusAt(current_); }
    // Writes the cache through the update object, in the order the rows were first changed;
    // inside the connection's transaction, or one of its own when none is active. The cache
    // is kept until commitUpdates(), so a failed or rolled-back apply can be retried.
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // Closes every open query that runs on the connection.
    static void closeAllOn(const Connection& connection);

    // While disabled (counted), no signals reach grids and editors; enabling resets them.
    void disableControls() { ++controlsDisabled_; }
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

    using Handler = std::function<void(Query&)>;
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, onNewRecord, afterInsert, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete;
    Handler beforeScroll, afterScroll;

signals:
    void reset();
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();
    void fieldChanged(db::Field* field);
    void updateRecordRequested();

private:
    friend class Field;

    // A row read from the server keeps its values in the result (source) until it is changed.
    struct Row {
        int source = -1;                 // row of result_ (or of table_), -1 for a row inserted here
        std::vector<QVariant> values;    // empty while the row is as read
        std::vector<QVariant> original;  // as in the database, kept once the cache changes the row
        UpdateStatus status = UpdateStatus::Unmodified;
        Bookmark id = 0;
        bool pending = false;  // inserted, not posted yet
        int deletedAt = -1;
    };

    void bindParams(const ParsedSql& sql, pg::BoundValues& out) const;
    void take(std::shared_ptr<pg_result> result, std::shared_ptr<const RowTable> table);
    void loadRows();
    QVariant cell(const Row& row, int column) const;
    std::vector<QVariant> rowValues(const Row& row) const;
    void buildFields(const pg_result* result);
    void setState(State state);
    void requireActive() const;
    void requireEditing() const;
    void scrollTo(int row);
    void startInsert(int position);
    void removeRowAt(int row);
    void recordChange(Row& row);
    void writeRow(const Row& row, UpdateStatus kind);
    int rowOf(Bookmark bookmark) const;
    QVariant fieldValue(int index) const;
    QVariant fieldOldValue(int index) const;
    void setFieldValue(int index, const QVariant& value);
    void fire(const Handler& handler);
    bool notifying() const { return controlsDisabled_ == 0; }

    QString databaseName_;
    Connection* connection_ = nullptr;
    QStringList sql_;
    ParsedSql parsedSql_;
    Params params_;
    int rowsAffected_ = 0;

    State state_ = State::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    std::unordered_map<QString, size_t> fieldIndex_;   // case-folded name -> index in fields_
    mutable std::unordered_map<QString, size_t> spelledIndex_;  // a name as asked -> index in fields_
    std::shared_ptr<pg_result> result_;
    std::shared_ptr<const RowTable> table_;  // the rows the shaper made, read instead of result_
    std::vector<DataType> columnTypes_;
    std::map<QString, FieldOptions> fieldOptions_;
    std::vector<Row> rows_;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    Bookmark nextBookmark_ = 1;

    std::vector<QVariant> buffer_;
    std::vector<bool> blobModified_;
    bool modified_ = false;

    bool cachedUpdates_ = false;
    bool readOnlyOpen_ = false;
    ResultShaper shaper_;
    UpdateSql* updateSql_ = nullptr;
    std::vector<Bookmark> changes_;
    std::vector<Row> deleted_;
    int controlsDisabled_ = 0;
};

}  // namespace db
