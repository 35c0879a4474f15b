/*
 * Draws and edits grid cells according to their column: tick box, push button or plain value. An
 * edit starts in createEditor, which asks the model's leave and records the open editor and its
 * cell until destroyEditor forgets them. Painting sends the two special kinds to their own methods
 * and leaves the rest to Qt, while sizeHint measures plain text through the plainSize cache and
 * helpEvent compares that measure with the cell to find a cut text. Mouse and key events enter by
 * editorEvent, which writes a tick to the model or, through buttonEvent, emits buttonClicked.
 */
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
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolTip>
#include <algorithm>

namespace ui {

GridDelegate::GridDelegate(QueryModel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

QString GridDelegate::editorText(const QWidget* editor)
{
    // The user property is the text of a QLineEdit and the current text of a QComboBox, so both
    // kinds of editor made by createEditor are read alike.
    return editor->metaObject()->userProperty().read(editor).toString();
}

bool GridDelegate::isCheckBox(const QModelIndex& index) const
{
    return index.isValid() && model_->column(index.column()).checkBox;
}

bool GridDelegate::isButton(const QModelIndex& index) const
{
    return index.isValid() && model_->column(index.column()).button;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const db::Field* field = model_->columnField(index.column());
    // A null result opens no editor: the column is bound to no field, or the model refused to
    // begin the edit. The field is tested first, so an unbound column does not start an edit in
    // the model.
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
            // A 0 in the mask takes a digit or stays blank, so the mask accepts a half-typed date,
            // and the text of an untouched editor is just the two slashes.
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
    // Only the recorded editor clears the record, so destroying an earlier one leaves a newer
    // one's cell in place.
    if (editor == editor_) {
        editor_ = nullptr;
        editorIndex_ = QPersistentModelIndex();
    }
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (isCheckBox(index))
        paintCheckBox(painter, option, index);
    else if (isButton(index))
        paintButton(painter, option, index);
    else
        QStyledItemDelegate::paint(painter, option, index);
}

void GridDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool checked = cell.checkState == Qt::Checked;
    // With the indicator and the text removed, the style is left to draw the cell's background and
    // selection; the box is drawn afterwards in the middle, from the state read above.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionViewItem box = cell;
    const int width = style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, widget);
    const int height = style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, widget);
    // A cell at 0, 0 of 100 by 20 pixels has its centre at 49, 9, so a box of 13 by 13 starts at
    // 43, 3.
    box.rect = QRect(cell.rect.center().x() - width / 2, cell.rect.center().y() - height / 2, width, height);
    box.state = (cell.state & ~QStyle::State_HasFocus) | (checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

void GridDelegate::paintButton(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = model_->column(index.column()).caption;
    button.fontMetrics = option.fontMetrics;
    button.palette = option.palette;
    button.direction = option.direction;
    button.state = (option.state & QStyle::State_Enabled) | (pressed_ == index ? QStyle::State_Sunken : QStyle::State_Raised);
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (!isButton(index)) {
        if (const QVariant size = index.data(Qt::SizeHintRole); size.isValid())
            return qvariant_cast<QSize>(size);
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        constexpr auto kNotPlain = QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator
                                   | QStyleOptionViewItem::WrapText;
        // The cache key holds only font and text, so a cell whose size also depends on an icon, a
        // tick box or wrapping is measured afresh.
        if (!(cell.features & QStyleOptionViewItem::HasDisplay) || (cell.features & kNotPlain))
            return style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), widget);
        return plainSize(cell, style);
    }
    // The caption between the button's frames, with a pixel of the cell around it.
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget) + 1;
    const QFontMetrics& metrics = option.fontMetrics;
    // With a caption 40 pixels wide, a font 16 high and a style frame of 1, frame is 2 and the
    // hint is 46 by 22.
    return {metrics.horizontalAdvance(model_->column(index.column()).caption) + 2 * frame + 2, metrics.height() + 2 * frame + 2};
}

QSize GridDelegate::plainSize(const QStyleOptionViewItem& cell, const QStyle* style) const
{
    // A handful of fonts (plain, bold) and a screenful of texts each, a few times over at most.
    constexpr int kFonts = 8;
    constexpr qsizetype kTexts = 4096;
    // Sizes belong to one style, recognised by its address; another style, or a list grown past
    // kFonts, empties the whole cache.
    if (style != measuredStyle_ || measured_.size() > kFonts) {
        measured_.clear();
        measuredStyle_ = style;
    }
    auto same = std::find_if(measured_.begin(), measured_.end(), [&cell](const MeasuredTexts& m) { return m.font == cell.font; });
    if (same == measured_.end())
        same = measured_.insert(measured_.end(), MeasuredTexts{cell.font, {}});
    // The reference is taken after the insertion, which may move the vector's elements.
    QHash<QString, QSize>& sizes = same->sizes;
    if (const auto known = sizes.constFind(cell.text); known != sizes.cend())
        return *known;
    // At the limit this font's texts are all dropped and gathered again as they are asked for; the
    // other fonts keep theirs.
    if (sizes.size() >= kTexts)
        sizes.clear();
    const QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget);
    sizes.insert(cell.text, size);
    return size;
}

bool GridDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index)
{
    // A hint from the model takes precedence and is left to the base class; a button is skipped
    // because it shows the column's caption instead of a value.
    if (event->type() == QEvent::ToolTip && index.isValid() && !index.data(Qt::ToolTipRole).isValid() && !isButton(index)) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const auto* table = qobject_cast<const QTableView*>(view);
        // The grid line takes a pixel of the cell: one 60 wide leaves 59, so a text that needs 60
        // gets the hint.
        const int room = option.rect.width() - (table && table->showGrid() ? 1 : 0);
        if (!text.isEmpty() && sizeHint(option, index).width() > room) {
            QToolTip::showText(event->globalPos(), text, view, view->visualRect(index));
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    if (isButton(index))
        return buttonEvent(event, option, index);
    if (!isCheckBox(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    // Only the current row toggles: a click that could not move the query to its row does not.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && view->currentIndex().row() != index.row())
        return false;
    // A mouse press falls through to the last branch and is left to the view, so one click toggles
    // once, on its release.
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
    // A state other than Checked, a partial one included, turns to Checked. The model's answer is
    // returned, so a refused change leaves the event unused.
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// A press only marks the button (the view still moves to its row); the release over the same
// cell clicks it, when its row became the current one.
bool GridDelegate::buttonEvent(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool current = !view || view->currentIndex().row() == index.row();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Held as a persistent index, the mark follows its row when rows shift and turns invalid
        // when the row is removed, so the release does not match another row's button.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_ = index;
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ == index && mouse->button() == Qt::LeftButton
                           && option.rect.contains(mouse->position().toPoint()) && current;
        // Cleared before the signal, and after a failed click too, so a slot that repaints the
        // grid finds the button raised.
        pressed_ = QPersistentModelIndex();
        if (click)
            emit buttonClicked(index);
        return click;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Space && key != Qt::Key_Select) || !current)
            return false;
        emit buttonClicked(index);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace ui
