/*
 * Runs an SQL statement and keeps its result as an editable list of rows with a cursor. open()
 * binds the parameters, executes and passes the result to take(), which builds the fields and a
 * light Row per record; cells are decoded from the result on reading, until a row gets values of
 * its own. Editing works on buffer_, a copy that post() puts back into the row. The change is
 * written at once or, with cached updates, noted in changes_ until applyUpdates() sends it. Moving
 * the cursor settles an open edit first, through checkBrowseMode().
 */
#include "query.h"

#include "connection.h"
#include "pg_values.h"
#include "transaction.h"
#include "platform/errors.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>
#include <set>

namespace db {

namespace {

// Open queries, so that a database can close its data sets.
std::set<Query*>& openQueries()
{
    static std::set<Query*> queries;
    return queries;
}

[[noreturn]] void fail(const QString& message) { throw platform::Error(message); }

// The length a text column declares (varchar(40) gives 40), 0 for any other column.
int declaredLength(DataType type, int modifier) { return type == DataType::String && modifier >= 4 ? modifier - 4 : 0; }

// Null matches only null. With PartialKey the stored text has to start with the wanted one: stored
// "Maria" matches wanted "Mar", but not the reverse.
bool sameValue(DataType type, const QVariant& stored, const QVariant& wanted, int options)
{
    if (isNullValue(wanted))
        return isNullValue(stored);
    if (isNullValue(stored))
        return false;
    switch (type) {
    case DataType::Float:
    case DataType::Integer: {
        const double a = stored.toDouble();
        const double b = convertTo(DataType::Float, wanted).toDouble();
        // The tolerance grows with the stored number: 250000 accepts a difference of 0.00025,
        // while anything up to 1 accepts 1e-9.
        return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
    }
    case DataType::Date:
    case DataType::DateTime:
        // Both sides become DateTime, so a Date can be compared with a DateTime.
        return convertTo(DataType::DateTime, stored) == convertTo(DataType::DateTime, wanted);
    case DataType::String: {
        const QString a = stored.toString();
        const QString b = valueToText(wanted);
        const Qt::CaseSensitivity cs = options & CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return options & PartialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    default:
        return stored == convertTo(type, wanted);
    }
}

}  // namespace

Query::Query(QObject* parent) : QObject(parent), databaseName_(kMainDatabase) {}

// Without this, closeAllOn() could follow a pointer to a destroyed query. No close handler or
// signal fires here.
Query::~Query() { openQueries().erase(this); }

void Query::closeAllOn(const Connection& connection)
{
    // Works on a copy, because close() removes the query from the set and its handlers may close
    // others.
    const std::set<Query*> queries = openQueries();
    for (Query* query : queries) {
        if (!openQueries().count(query))
            continue;  // closed (or destroyed) by another query's handler meanwhile
        Connection* own = query->connection_;
        // A query without a connection of its own finds it by database name; if that lookup
        // throws, the query cannot be using this connection and is passed over.
        if (!own) {
            try {
                own = &database(query->databaseName_);
            } catch (const platform::Error&) {
                continue;
            }
        }
        if (own == &connection)
            query->close();
    }
}

Connection& Query::connection() const { return connection_ ? *connection_ : database(databaseName_); }

// ---- SQL and parameters ----

void Query::setSql(const QStringList& lines)
{
    // Closing comes first, so the close handlers still see the old SQL and the rows that belong to
    // it.
    close();
    sql_ = lines;
    parsedSql_ = parseSql(sqlText());
    params_.setNames(parsedSql_.names);
}

void Query::setSqlText(const QString& text) { setSql(text.split(QLatin1Char('\n'))); }

void Query::addSql(const QString& line)
{
    // Goes through setSql(), so each added line closes an open query and parses the whole
    // statement again.
    QStringList lines = sql_;
    lines.append(line);
    setSql(lines);
}

void Query::bindParams(const ParsedSql& sql, pg::BoundValues& out) const
{
    // Values are added in the order of sql.names, which gives them their positions in the
    // statement. A parameter bound to NULL passes; one that was never given a value does not.
    for (const QString& name : sql.names) {
        const Param* p = params_.find(name);
        if (!p || !p->isBound())
            fail(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        out.add(p->dataType(), p->value());
    }
}

// ---- open, close, exec ----

void Query::open()
{
    // Opening an open query does nothing, so new parameter values take effect only after close().
    if (isActive())
        return;
    // Fires before the parameters are bound, so the handler can still set them.
    fire(beforeOpen);
    pg::BoundValues values;
    bindParams(parsedSql_, values);
    std::optional<ReadOnlyTransaction> readOnly;
    // The read-only transaction spans both the statement and the shaper. It is ended before
    // take(), so afterOpen handlers run outside it.
    if (readOnlyOpen_ || shaper_)
        readOnly.emplace(connection());
    Result result = connection().exec(parsedSql_.text, &values);
    // An UPDATE without RETURNING gives PGRES_COMMAND_OK and ends up here; execSql() is the call
    // for such statements.
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        fail(QStringLiteral("A instrução não retorna linhas:\n%1").arg(sqlText()));
    std::shared_ptr<const RowTable> table;
    if (shaper_)
        table = std::make_shared<const RowTable>(shaper_(std::move(result)));
    readOnly.reset();
    take(std::move(result), std::move(table));
}

void Query::openRows(Result rows)
{
    if (isActive())
        return;
    fire(beforeOpen);
    // The rows were fetched elsewhere, so neither the SQL nor the parameters of this query are
    // used.
    take(std::move(rows), nullptr);
}

void Query::take(std::shared_ptr<pg_result> result, std::shared_ptr<const RowTable> table)
{
    // The fields come before loadRows(), which copies their types. A shaped table takes precedence
    // over the result, here as in cell().
    buildFields(table ? table->columns() : result.get());
    result_ = std::move(result);
    table_ = std::move(table);
    loadRows();
    changes_.clear();
    deleted_.clear();
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    setState(State::Browse);
    // Registered before the signals and handlers below, so that a database closed from one of them
    // finds this query.
    openQueries().insert(this);
    if (notifying())
        emit reset();
    fire(afterOpen);
    fire(afterScroll);
}

Result Query::readWithParams(const QStringList& sql) const
{
    // Runs another statement with this query's parameters and hands back the result; the open rows
    // and the cursor are left alone.
    const ParsedSql parsed = parseSql(sql.join(QLatin1Char('\n')));
    pg::BoundValues values;
    bindParams(parsed, values);
    return connection().exec(parsed.text, &values);
}

void Query::close()
{
    if (!isActive())
        return;
    // The handler can still read the rows. After it, an edit not yet posted and cached changes not
    // yet applied are dropped.
    fire(beforeClose);
    rows_.clear();
    result_.reset();
    table_.reset();
    changes_.clear();
    deleted_.clear();
    buffer_.clear();
    current_ = -1;
    bof_ = eof_ = true;
    modified_ = false;
    setState(State::Inactive);
    // fields_ is kept, so buildFields() can reuse the Field objects on the next open.
    openQueries().erase(this);
    if (notifying())
        emit reset();
    fire(afterClose);
}

int Query::execSql()
{
    pg::BoundValues values;
    bindParams(parsedSql_, values);
    const Result result = connection().exec(parsedSql_.text, &values);
    // PQcmdTuples gives an empty text for commands that count no rows, such as CREATE TABLE, and
    // atoi turns that into 0.
    rowsAffected_ = std::atoi(PQcmdTuples(result.get()));
    return rowsAffected_;
}

void Query::buildFields(const pg_result* result)
{
    const int count = PQnfields(result);
    // Opened again on the same columns (the usual case): the fields and their index stay.
    if (static_cast<size_t>(count) == fields_.size() && !fields_.empty()) {
        bool same = true;
        // A repeated column compares as different, since its field is named "CODIGO_1" while the
        // result says "CODIGO"; such results take the longer way below.
        for (int i = 0; i < count && same; ++i)
            same = fields_[i] && fields_[i]->name() == QString::fromUtf8(PQfname(result, i));
        if (same) {
            for (int i = 0; i < count; ++i) {
                // The same name may now come with another type or length, so both are refreshed.
                fields_[i]->type_ = pg::dataTypeOfOid(PQftype(result, i));
                fields_[i]->size_ = declaredLength(fields_[i]->type_, PQfmod(result, i));
            }
            return;
        }
    }
    // Fields are found by name without letter case; a map keeps that quick on wide results (the
    // quotation map has hundreds of columns).
    std::unordered_map<QString, size_t> previous;
    for (size_t i = 0; i < fields_.size(); ++i)
        previous.emplace(fields_[i]->name().toCaseFolded(), i);
    std::vector<std::unique_ptr<Field>> next;
    next.reserve(count);
    fieldIndex_.clear();
    spelledIndex_.clear();
    for (int i = 0; i < count; ++i) {
        QString name = QString::fromUtf8(PQfname(result, i));
        if (fieldIndex_.count(name.toCaseFolded())) {  // a repeated column name gets a suffix, as in "CODIGO_1"
            int k = 1;
            // Goes on until the name is free: with the columns CODIGO, CODIGO_1 and CODIGO, the
            // third tries CODIGO_1 and becomes CODIGO_2.
            while (fieldIndex_.count((name + QLatin1Char('_') + QString::number(k)).toCaseFolded()))
                ++k;
            name += QLatin1Char('_') + QString::number(k);
        }
        const QString key = name.toCaseFolded();
        fieldIndex_.emplace(key, i);
        const DataType type = pg::dataTypeOfOid(PQftype(result, i));
        const int size = declaredLength(type, PQfmod(result, i));
        // A field whose name appears again keeps its object, so pointers to it survive the
        // reopening. Fields with no matching column are destroyed when fields_ is replaced.
        const auto old = previous.find(key);
        if (old != previous.end() && fields_[old->second]) {
            std::unique_ptr<Field> field = std::move(fields_[old->second]);
            field->index_ = i;
            field->type_ = type;
            field->size_ = size;
            next.push_back(std::move(field));
        } else {
            next.push_back(std::make_unique<Field>(this, i, name, type, size, &fieldOptions(name)));
        }
    }
    fields_ = std::move(next);
}

void Query::loadRows()
{
    columnTypes_.resize(fields_.size());
    for (size_t c = 0; c < fields_.size(); ++c)
        columnTypes_[c] = fields_[c]->dataType();
    const int rowCount = table_ ? table_->rowCount() : PQntuples(result_.get());
    rows_.clear();
    rows_.resize(rowCount);
    for (int r = 0; r < rowCount; ++r) {
        // No cell is decoded here; source tells cell() where to look. The bookmark counter runs on
        // from one open to the next, so an old bookmark does not match a new row.
        rows_[r].source = r;
        rows_[r].id = nextBookmark_++;
    }
}

QVariant Query::cell(const Row& row, int column) const
{
    // Empty values mean that the row still reads from the result. Once filled, they must hold an
    // entry for every field, as they are then the only source.
    if (!row.values.empty())
        return row.values[column];
    if (row.source < 0)
        return {};
    const ValueText text = table_ ? table_->text(row.source, column) : valueText(result_.get(), row.source, column);
    return text.data ? pg::decode(columnTypes_[column], text.data, text.length) : QVariant();
}

std::vector<QVariant> Query::rowValues(const Row& row) const
{
    if (!row.values.empty())
        return row.values;
    std::vector<QVariant> values(fields_.size());
    for (size_t c = 0; c < values.size(); ++c)
        values[c] = cell(row, static_cast<int>(c));
    return values;
}

// ---- fields ----

Field* Query::findField(const QString& name) const
{
    // A screen asks for the same few names, spelled the same way, over and over (for every cell
    // it paints): those are found again without folding their letter case.
    if (const auto asked = spelledIndex_.find(name); asked != spelledIndex_.end())
        return fields_[asked->second].get();
    const auto found = fieldIndex_.find(name.toCaseFolded());
    if (found == fieldIndex_.end())
        return nullptr;
    // Positions remembered here are valid only for the current fields, which is why buildFields()
    // clears this index together with fieldIndex_. Names not found are not remembered.
    spelledIndex_.emplace(name, found->second);
    return fields_[found->second].get();
}

Field& Query::fieldByName(const QString& name) const
{
    if (Field* f = findField(name))
        return *f;
    fail(QStringLiteral("Campo '%1' não encontrado").arg(name));
}

// Creates the entry on first request, so options can be set before the query is opened, and a
// field rebuilt later finds them again.
FieldOptions& Query::fieldOptions(const QString& name) { return fieldOptions_[name.toLower()]; }

QVariant Query::fieldValue(int index) const
{
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_[index];
    if (current_ < 0)
        return {};
    return cell(rows_[current_], index);
}

QVariant Query::fieldOldValue(int index) const
{
    if (current_ < 0 || state_ == State::Insert)
        return {};
    const Row& row = rows_[current_];
    // The value before any cached change: with 10 read, 12 posted to the cache and 15 being typed,
    // this gives 10 and fieldValue() gives 15.
    return row.original.empty() ? cell(row, index) : row.original[index];
}

void Query::setFieldValue(int index, const QVariant& value)
{
    requireEditing();
    Field& f = *fields_[index];
    buffer_[index] = convertTo(f.dataType(), value);
    if (f.isBlob())
        blobModified_[index] = true;
    // Set even when the value is the same as before; post() compares the buffer with the row and
    // skips a needless update.
    modified_ = true;
    if (notifying()) {
        emit fieldChanged(&f);
        emit rowChanged(current_);
    }
    // Runs last, so the handler sees the new value. Setting the same field from it enters this
    // method again.
    if (f.options().onChange)
        f.options().onChange(f);
}

QVariant Query::valueAt(int row, int field) const
{
    // The row being edited shows its buffer, so a view sees typed values before they are posted.
    if (row == current_ && (state_ == State::Edit || state_ == State::Insert))
        return buffer_[field];
    return cell(rows_.at(row), field);
}

UpdateStatus Query::updateStatusAt(int row) const { return rows_.at(row).status; }

// ---- navigation ----

void Query::requireActive() const
{
    if (!isActive())
        fail(QStringLiteral("Operação não permitida em uma consulta fechada"));
}

void Query::requireEditing() const
{
    if (state_ != State::Edit && state_ != State::Insert)
        fail(QStringLiteral("A consulta não está em modo de edição ou inserção"));
}

void Query::scrollTo(int row)
{
    // Staying on the same row fires no scroll handler. Row -1 stands for no current row.
    if (row == current_)
        return;
    fire(beforeScroll);
    current_ = row;
    if (notifying())
        emit currentRowChanged(current_);
    fire(afterScroll);
}

void Query::first()
{
    requireActive();
    checkBrowseMode();
    scrollTo(rows_.empty() ? -1 : 0);
    bof_ = true;
    eof_ = rows_.empty();
}

void Query::last()
{
    requireActive();
    checkBrowseMode();
    scrollTo(static_cast<int>(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

void Query::next()
{
    requireActive();
    checkBrowseMode();
    // Trying to pass the last row sets eof_ and leaves the cursor there: with three rows, the
    // third next() after first() ends the loop, still on row 2.
    if (current_ + 1 < recordCount()) {
        scrollTo(current_ + 1);
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
}

void Query::prior()
{
    requireActive();
    checkBrowseMode();
    if (current_ > 0) {
        scrollTo(current_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::moveBy(int distance)
{
    // Stops at the end of the rows: from row 1 of three, moveBy(5) goes to row 2, then sets eof_
    // and leaves the loop.
    for (; distance > 0 && !eof_; --distance)
        next();
    for (; distance < 0 && !bof_; ++distance)
        prior();
}

void Query::setCurrentRow(int row)
{
    requireActive();
    if (row < 0 || row >= recordCount())
        fail(QStringLiteral("Registro %1 fora da consulta").arg(row + 1));
    checkBrowseMode();
    scrollTo(row);
    bof_ = eof_ = false;
}

Bookmark Query::bookmark() const { return current_ < 0 ? 0 : rows_[current_].id; }

int Query::rowOf(Bookmark bookmark) const
{
    // Row numbers shift as rows are inserted and deleted, while ids do not, hence the search. It
    // is linear in the number of rows.
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == bookmark)
            return static_cast<int>(i);
    return -1;
}

void Query::gotoBookmark(Bookmark bookmark)
{
    const int row = rowOf(bookmark);
    if (row < 0)
        fail(QStringLiteral("Registro não encontrado"));
    setCurrentRow(row);
}

bool Query::locate(const QStringList& fields, const QVariantList& values, int options)
{
    requireActive();
    checkBrowseMode();
    std::vector<Field*> keys;
    for (const QString& name : fields)
        keys.push_back(&fieldByName(name));
    for (int r = 0; r < recordCount(); ++r) {
        bool match = true;
        // value(k) gives a null when there are fewer values than fields, so a field left without a
        // value matches only null cells.
        for (size_t k = 0; k < keys.size() && match; ++k)
            match = sameValue(keys[k]->dataType(), cell(rows_[r], keys[k]->index()), values.value(k), options);
        if (match) {
            setCurrentRow(r);
            return true;
        }
    }
    return false;
}

QVariant Query::lookup(const QStringList& keyFields, const QVariantList& keyValues, const QString& resultField) const
{
    std::vector<Field*> keys;
    for (const QString& name : keyFields)
        keys.push_back(&fieldByName(name));
    const int result = fieldByName(resultField).index();
    // Unlike locate(), this neither moves the cursor nor settles an edit; valueAt() makes it
    // compare values still in the buffer. A null return may mean no match or a null cell.
    for (int r = 0; r < recordCount(); ++r) {
        bool match = true;
        for (size_t k = 0; k < keys.size() && match; ++k)
            match = sameValue(keys[k]->dataType(), valueAt(r, keys[k]->index()), keyValues.value(k), 0);
        if (match)
            return valueAt(r, result);
    }
    return {};
}

// ---- editing ----

void Query::edit()
{
    requireActive();
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    // An empty query has no row to edit, so editing it starts a new record.
    if (rows_.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // Edits go to a full copy, so cancel() only has to drop it.
    buffer_ = rowValues(rows_[current_]);
    blobModified_.assign(fields_.size(), false);
    modified_ = false;
    setState(State::Edit);
    fire(afterEdit);
}

void Query::insert() { startInsert(current_ < 0 ? 0 : current_); }

void Query::append()
{
    requireActive();
    // Settled before counting: with two rows and an untouched new one the count is 3, and only
    // after the cancel is it 2.
    checkBrowseMode();
    startInsert(recordCount());
}

void Query::startInsert(int position)
{
    requireActive();
    checkBrowseMode();
    // checkBrowseMode() may have removed a row since the caller worked out the position.
    position = std::min(position, recordCount());
    fire(beforeInsert);
    Row row;
    row.id = nextBookmark_++;
    // The new record sits in rows_ as a row of nulls from the start, so views can show it; its
    // real values stay in buffer_ until post().
    row.pending = true;
    row.values.resize(fields_.size());
    buffer_ = row.values;
    blobModified_.assign(fields_.size(), false);
    rows_.insert(rows_.begin() + position, std::move(row));
    current_ = position;
    bof_ = eof_ = false;
    setState(State::Insert);
    if (notifying()) {
        emit rowInserted(position);
        emit currentRowChanged(current_);
    }
    try {
        fire(onNewRecord);
    } catch (...) {
        // A failing handler must not leave a half-made record behind, so the row is taken out
        // before the exception goes on.
        cancel();
        throw;
    }
    modified_ = false;  // defaults of a new record are not the user's changes
    fire(afterInsert);
}

void Query::post()
{
    requireEditing();
    updateRecord();
    // Still in edit mode here, so values the handler sets are part of what gets written.
    fire(beforePost);
    // Taken after the handler, which could have changed rows_ and left an earlier reference
    // dangling.
    Row& row = rows_[current_];
    if (state_ == State::Insert) {
        if (cachedUpdates_) {
            row.status = UpdateStatus::Inserted;
            changes_.push_back(row.id);
        } else {
            // Written from a separate Row: if writeRow() throws, the stored row, the buffer and
            // the insert state are unchanged, and the record can be corrected and posted again.
            Row written;
            written.values = buffer_;
            writeRow(written, UpdateStatus::Inserted);
        }
        row.values = buffer_;
        row.pending = false;
    } else if (std::vector<QVariant> before = rowValues(row); buffer_ != before) {
        if (cachedUpdates_) {
            // Only the first change saves the original: 10 edited to 12 and then to 15 keeps 10,
            // the value the server still has. A row already marked Inserted stays so, and its
            // single INSERT carries the latest values.
            if (row.status == UpdateStatus::Unmodified) {
                row.original = std::move(before);
                row.status = UpdateStatus::Modified;
                changes_.push_back(row.id);
            }
        } else {
            Row written;
            written.original = std::move(before);
            written.values = buffer_;
            writeRow(written, UpdateStatus::Modified);
        }
        row.values = buffer_;
    }
    buffer_.clear();
    modified_ = false;
    setState(State::Browse);
    if (notifying())
        emit rowChanged(current_);
    fire(afterPost);
}

void Query::refreshValue(const QString& name, const QVariant& value)
{
    requireActive();
    if (current_ < 0 || state_ == State::Insert)
        return;
    const Field& f = fieldByName(name);
    const int index = f.index();
    const QVariant converted = convertTo(f.dataType(), value);
    Row& row = rows_[current_];
    // A row still reading from the result gets all its values first, since a filled list replaces
    // the result for every column.
    if (row.values.empty())
        row.values = rowValues(row);
    // The value goes into the row, its original copy and an open buffer alike, so post() sees no
    // change in it and an OLD_ parameter carries it too.
    row.values[index] = converted;
    if (!row.original.empty())
        row.original[index] = converted;
    if (state_ == State::Edit)
        buffer_[index] = converted;
    if (notifying())
        emit rowChanged(current_);
}

void Query::cancel()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    fire(beforeCancel);
    // Remembered now, because setState() below overwrites it.
    const bool inserting = state_ == State::Insert;
    buffer_.clear();
    modified_ = false;
    setState(State::Browse);
    if (inserting)
        removeRowAt(current_);
    else if (notifying())
        emit rowChanged(current_);
    fire(afterCancel);
}

void Query::removeRowAt(int row)
{
    rows_.erase(rows_.begin() + row);
    if (notifying())
        emit rowRemoved(row);
    // The following row takes the removed one's place. Removing the last of three gives min(2, 1)
    // = 1, and removing the only row gives -1.
    current_ = std::min(row, recordCount() - 1);
    eof_ = rows_.empty();
    if (notifying())
        emit currentRowChanged(current_);
}

void Query::deleteRecord()
{
    requireActive();
    // A record not yet posted is simply cancelled; the delete handlers do not fire.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    cancel();
    if (rows_.empty())
        fail(QStringLiteral("Não é possível executar esta operação em uma consulta vazia"));
    fire(beforeDelete);
    const int position = current_;
    Row& row = rows_[position];
    if (cachedUpdates_) {
        if (row.status == UpdateStatus::Inserted) {
            // Inserted and deleted before being applied: there is nothing to send for it.
            std::erase(changes_, row.id);
        } else {
            // A row modified earlier already has its original and its place in changes_; adding it
            // again would write it twice.
            if (row.status == UpdateStatus::Unmodified) {
                row.original = rowValues(row);
                changes_.push_back(row.id);
            }
            row.status = UpdateStatus::Deleted;
            row.deletedAt = position;
            // The row is left hollow by the move until removeRowAt() erases it.
            deleted_.push_back(std::move(row));
        }
    } else {
        Row written;
        written.original = rowValues(row);
        // Written before the row leaves the list, so if the delete fails the row stays.
        writeRow(written, UpdateStatus::Deleted);
    }
    removeRowAt(position);
    fire(afterDelete);
    fire(afterScroll);
}

void Query::checkBrowseMode()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    updateRecord();
    // An untouched new record is thrown away and a changed one is saved. If post() throws, the
    // caller's move does not take place.
    if (modified_)
        post();
    else
        cancel();
}

// ---- cached updates ----

void Query::setCachedUpdates(bool on)
{
    if (on == cachedUpdates_)
        return;
    if (updatesPending())
        fail(QStringLiteral("Há alterações pendentes na consulta"));
    cachedUpdates_ = on;
}

void Query::writeRow(const Row& row, UpdateStatus kind)
{
    if (!updateSql_)
        fail(QStringLiteral("Não é possível alterar uma consulta somente de leitura"));
    const QStringList& lines = kind == UpdateStatus::Inserted ? updateSql_->insertSql
                               : kind == UpdateStatus::Modified ? updateSql_->modifySql
                                                                : updateSql_->deleteSql;
    const ParsedSql statement = parseSql(lines.join(QLatin1Char('\n')));
    // A kind of change with no SQL is accepted without writing anything.
    if (statement.text.trimmed().isEmpty())
        return;
    // A deleted row has only its original values left, since they are what the DELETE must match.
    const std::vector<QVariant>& current = kind == UpdateStatus::Deleted ? row.original : row.values;
    // An inserted row has no original, so its OLD_ parameters get the new values.
    const std::vector<QVariant>& original = row.original.empty() ? row.values : row.original;
    pg::BoundValues values;
    for (const QString& name : statement.names) {
        // With CODIGO changed from 7 to 8, parameter CODIGO gets 8 and OLD_CODIGO gets 7. A field
        // whose own name begins with OLD_ is found first, under its full name.
        if (const Field* f = findField(name)) {
            values.add(f->dataType(), current[f->index()]);
        } else if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) && findField(name.mid(4))) {
            const Field* f = findField(name.mid(4));
            values.add(f->dataType(), original[f->index()]);
        } else {
            fail(QStringLiteral("Parâmetro '%1' sem valor").arg(name));
        }
    }
    const Result result = connection().exec(statement.text, &values);
    // A row changed or deleted by someone else since it was read must not pass as saved.
    const char* command = PQcmdStatus(result.get());
    const bool rowCommand = std::strncmp(command, "INSERT", 6) == 0 || std::strncmp(command, "UPDATE", 6) == 0
                            || std::strncmp(command, "DELETE", 6) == 0;
    // Only these three commands are judged by their count: "UPDATE 0" fails, while a SELECT that
    // calls a function passes whatever it returns.
    if (rowCommand && std::atoi(PQcmdTuples(result.get())) == 0)
        fail(QStringLiteral("O registro não foi gravado: ele foi alterado ou excluído por outro usuário."));
}

void Query::applyUpdates()
{
    requireActive();
    checkBrowseMode();
    if (changes_.empty())
        return;
    Transaction transaction(connection());
    // Goes by the order in which rows were first changed, one statement per row. Deleted rows are
    // no longer in rows_ and are looked for in deleted_.
    for (Bookmark id : changes_) {
        const Row* row = nullptr;
        if (const int r = rowOf(id); r >= 0)
            row = &rows_[r];
        else
            for (const Row& d : deleted_)
                if (d.id == id)
                    row = &d;
        if (row)
            writeRow(*row, row->status);
    }
    // The marks stay after this: until commitUpdates() clears them, another applyUpdates() would
    // send the same changes again.
    transaction.commit();
}

void Query::commitUpdates()
{
    // Touches only memory: the present values become the unmodified state, and nothing can be
    // taken back by cancelUpdates() any more.
    for (Row& row : rows_) {
        row.status = UpdateStatus::Unmodified;
        row.original.clear();
    }
    deleted_.clear();
    changes_.clear();
}

void Query::cancelUpdates()
{
    cancel();
    std::erase_if(rows_, [](const Row& row) { return row.status == UpdateStatus::Inserted; });
    for (Row& row : rows_) {
        if (row.status == UpdateStatus::Modified) {
            row.values = std::move(row.original);
            row.original.clear();
            row.status = UpdateStatus::Unmodified;
        }
    }
    // Each position counts from the moment of its deletion, so the newest goes back first. From A
    // B C, deleting A and then B stores 0 twice; B returns at 0, then A at 0, giving A B C.
    for (auto it = deleted_.rbegin(); it != deleted_.rend(); ++it) {
        Row& row = *it;
        row.values = std::move(row.original);
        row.original.clear();
        row.status = UpdateStatus::Unmodified;
        // Inserted rows counted in that position are already gone, so it may lie past the end.
        const int at = std::min(row.deletedAt, recordCount());
        rows_.insert(rows_.begin() + at, std::move(row));
    }
    deleted_.clear();
    changes_.clear();
    if (rows_.empty())
        current_ = -1;
    else
        current_ = std::clamp(current_, 0, recordCount() - 1);
    eof_ = rows_.empty();
    if (notifying()) {
        emit reset();
        emit currentRowChanged(current_);
    }
}

// ---- notifications ----

void Query::enableControls()
{
    // Calls nest: only the one that brings the count to zero signals, and a surplus call does
    // nothing. A single reset then lets views read everything again.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        emit reset();
        emit currentRowChanged(current_);
    }
}

void Query::setState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    if (notifying())
        emit stateChanged();
}

void Query::fire(const Handler& handler)
{
    // Exceptions pass through to the caller, so a handler that fires before an operation can stop
    // it by throwing.
    if (handler)
        handler(*this);
}

}  // namespace db
