/*
 * Builds one radio button per item, with the item's index as its button id, and keeps the shown
 * item in index_. Clicks and setItemIndex both go through choose, which shows the item directly
 * when unbound, or leaves it in chosen_ for the link to write when bound. showItem then checks the
 * buttons and raises onChange if the item differs.
 */
#include "db_radio_group.h"

#include "platform/db/query.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DbRadioGroup::DbRadioGroup(QWidget* parent) : DbRadioGroup(QString(), parent) {}

DbRadioGroup::DbRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent),
      layout_(new QGridLayout(this)),
      buttons_(new QButtonGroup(this)),
      exit_(this, [this] { notify(onExit, this); })
{
    link_.showValue = [this] { showValue(); };
    link_.editorValue = [this] { return chosen_ < 0 ? QVariant() : QVariant(values_.value(chosen_)); };
    connect(buttons_, &QButtonGroup::idClicked, this, &DbRadioGroup::choose);
}

void DbRadioGroup::setField(db::Query* query, const QString& fieldName) { link_.setField(query, fieldName); }

void DbRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    captions_ = captions;
    values_ = values.isEmpty() ? captions : values;
    rebuild();
}

void DbRadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    rebuild();
}

void DbRadioGroup::rebuild()
{
    // buttons() returns a copy of the list, so deleting buttons, which also takes them out of the
    // group, does not disturb the loop.
    for (QAbstractButton* button : buttons_->buttons())
        delete button;
    const int count = static_cast<int>(captions_.size());
    // Rounds up: 7 items in 3 columns give (7 + 2) / 3 = 3 per column, and item 4 lands in row 1,
    // column 1.
    const int perColumn = std::max(1, (count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(captions_[i], this);
        buttons_->addButton(button, i);
        layout_->addWidget(button, i % perColumn, i / perColumn);
        button->show();  // items may come after the group is shown
        exit_.watch(button);
    }
    if (link_.isBound())
        showValue();
    else
        showItem(index_ < count ? index_ : -1);
}

void DbRadioGroup::setItemIndex(int index) { choose(index); }

void DbRadioGroup::choose(int index)
{
    // Qt has already checked the clicked button by now, so a refused click has to show index_
    // again. Choosing the current item also ends here, without a write.
    if (readOnly_ || index < -1 || index >= captions_.size() || index == index_) {
        showItem(index_);
        return;
    }
    if (!link_.isBound()) {
        showItem(index);
        return;
    }
    chosen_ = index;
    link_.changeNow();  // shows the field: the new item when written, the old one when refused
}

void DbRadioGroup::showValue()
{
    const db::Field* f = link_.field();
    // With duplicate values the first item is shown; a value no item has gives -1, which clears
    // the buttons.
    showItem(f && !f->isNull() ? static_cast<int>(values_.indexOf(f->asString())) : -1);
}

void DbRadioGroup::showItem(int index)
{
    const bool changed = index != index_;
    index_ = index;
    buttons_->setExclusive(false);  // lets every button go clear
    for (QAbstractButton* button : buttons_->buttons())
        button->setChecked(buttons_->id(button) == index);
    buttons_->setExclusive(true);
    if (changed)
        notify(onChange, this);
}

}  // namespace ui
