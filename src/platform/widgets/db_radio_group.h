#pragma once

#include "field_link.h"
#include "focus_exit.h"
#include "notify_event.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

namespace ui {

// A group of radio buttons, one per item, each with the value it stores. Bound to a field, it
// shows the item whose value the field holds (none when no item has it) and a click writes that
// item's value at once; unbound, it simply keeps the chosen item.
class DbRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit DbRadioGroup(QWidget* parent = nullptr);
    explicit DbRadioGroup(const QString& title, QWidget* parent = nullptr);

    void setField(db::Query* query, const QString& fieldName);
    db::Query* query() const { return link_.query(); }
    const QString& fieldName() const { return link_.fieldName(); }
    db::Field* field() const { return link_.field(); }

    // Captions and the values they store; without values, the captions are the values.
    void setItems(const QStringList& captions, const QStringList& values = {});
    const QStringList& captions() const { return captions_; }
    const QStringList& values() const { return values_; }
    // Items fill the columns top to bottom, left to right.
    void setColumns(int columns);
    int columns() const { return columns_; }

    // The chosen item, -1 for none; its value, empty for none.
    int itemIndex() const { return index_; }
    QString value() const { return index_ < 0 ? QString() : values_.value(index_); }
    // Chooses an item as a click would (bound: writes its value).
    void setItemIndex(int index);

    // A read-only group shows the field and refuses clicks.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }

    NotifyEvent onChange;  // another item chosen, by the user or from the record
    NotifyEvent onExit;

private:
    void rebuild();
    void choose(int index);
    void showItem(int index);
    void showValue();

    QStringList captions_;
    QStringList values_;
    int columns_ = 1;
    int index_ = -1;
    int chosen_ = -1;  // the item being written to the field
    bool readOnly_ = false;
    QGridLayout* layout_;
    QButtonGroup* buttons_;
    FieldLink link_;
    FocusExit exit_;
};

}  // namespace ui
