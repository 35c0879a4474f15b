/*
 * Ties a multi-line editor to a field link: a typed change begins an edit and leaving the editor
 * commits it. Text put in by showValue raises textChanged just as typing does, and showing_ tells
 * the two apart.
 */
#include "db_memo.h"

#include "field_text.h"
#include "platform/db/query.h"

#include <QScopedValueRollback>

namespace ui {

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent), exit_(this, [this] { leave(); })
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] { return parseText(db::DataType::String, toPlainText()); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!showing_)
            link_.beginChange();
        notify(onChange, this);
    });
}

void DbMemo::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbMemo::showValue()
{
    const db::Field* f = link_.field();
    const QString text = f ? f->asString() : QString();
    // setPlainText resets the cursor and the undo history, so equal text is left alone.
    if (text == toPlainText())
        return;
    QScopedValueRollback<bool> showing(showing_, true);
    setPlainText(text);
}

void DbMemo::leave()
{
    platform::guard([this] {
        // When commit throws, onExit is not called.
        link_.commit();
        notify(onExit, this);
    });
}

}  // namespace ui
