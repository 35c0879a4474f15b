#include "grid_delegate.h"

#include "field_validator.h"
#include "query_model.h"
#include "platform/db/field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

GridDelegate::GridDelegate(QueryModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

QString GridDelegate::editorText(const QWidget* editor)
{
    return editor->metaObject()->userProperty().read(editor).toString();
}

bool GridDelegate::isCheckBox(const QModelIndex& index) const
{
    return index.isValid() && model_->column(index.column()).checkBox;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const db::Field* field = model_->columnField(index.column());
    if (!field || !model_->beginCellEdit(index))
        return nullptr;
    QWidget* editor = nullptr;
    if (const QStringList& items = model_->column(index.column()).pickList; !items.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->addItems(items);
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (field->dataType() == db::DataType::Date) {
            line->setInputMask(QStringLiteral("00/00/0000;_"));
        } else {
            auto* validator = new FieldValidator(line);
            validator->setDataType(field->dataType());
            line->setValidator(validator);
        }
        if (field->dataType() == db::DataType::String && field->size() > 0)
            line->setMaxLength(field->size());
        editor = line;
    }
    editor_ = editor;
    editorIndex_ = index;
    return editor;
}

void GridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor == editor_) {
        editor_ = nullptr;
        editorIndex_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!isCheckBox(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool checked = cell.checkState == Qt::Checked;
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box = cell;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, widget);
    box.rect = QRect(cell.rect.center().x() - width / 2, cell.rect.center().y() - height / 2, width, height);
    box.state = (cell.state & ~QStyle::State_HasFocus) | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (!isCheckBox(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    // Only the current row toggles: a click that could not move the query to its row does not.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->currentIndex().row() != index.row())
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
            return false;
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
    } else {
        return false;
    }
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

}  // namespace ui
