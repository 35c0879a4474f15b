/*
 * Measures the texts in a window against the width each one is given and collects those that do
 * not fit. cutTexts walks the window's descendants, hands grids to checkGrid and other widgets to
 * checkWidget, and both append to the same list. Room is worked out from the widget's style and
 * current geometry, so the window must have its final layout before the call. The widgets are only
 * read, not changed.
 */
#include "readability.h"

#include "platform/widgets/db_grid.h"
#include "platform/widgets/query_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace testsupport {

namespace {

// The object's name, or the nearest named ancestor's with the object's class.
QString where(const QObject& object)
{
    if (!object.objectName().isEmpty())
        return object.objectName();
    // A nameless push button inside an object named panel gives "panel/QPushButton"; with no named
    // ancestor only the class name is left.
    for (const QObject* parent = object.parent(); parent; parent = parent->parent())
        if (!parent->objectName().isEmpty())
            return parent->objectName() + QLatin1Char('/') + QLatin1String(object.metaObject()->className());
    return QLatin1String(object.metaObject()->className());
}

int widthOf(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// A button's text as drawn: "&&" shows one "&", a single "&" marks the shortcut and is not drawn.
QString shownText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the ampersand and takes the next character unexamined: "A&&B" gives "A&B" and
        // "&Save" gives "Save". An ampersand at the very end has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// Tells whether a cell's text counts as cut when it does not fit. The column can demand it;
// otherwise the type of the underlying value decides, not the displayed text, so numbers and dates
// count and other texts may be shortened.
bool keepsWhole(const ui::QueryModel& model, const QModelIndex& index)
{
    if (model.column(index.column()).keepWhole)
        return true;
    switch (index.data(ui::QueryModel::ValueRole).typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return true;
    default:
        return false;
    }
}

void checkGrid(const ui::DbGrid& grid, QStringList& cut)
{
    const QTableView* view = grid.view();
    const ui::QueryModel& model = *grid.model();
    const QHeaderView* header = view->horizontalHeader();
    const QStyle* style = view->style();
    const int grade = view->showGrid() ? 1 : 0;
    // Room lost on both sides of a cell's text, plus the grid line: a focus margin of 2 with the
    // grid shown gives 2 * (2 + 1) + 1 = 7 pixels.
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + grade;
    const int titleMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int buttonMargins = 2 * (style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view) + 1) + grade;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        const ui::GridColumn& definition = model.column(column);
        const QString name = where(grid) + QLatin1Char('.') + (definition.name.isEmpty() ? definition.fieldName : definition.name);
        const int width = view->columnWidth(column);
        // Such a column cannot be seen whole even by scrolling.
        if (width > view->viewport()->width())
            cut << name + QStringLiteral(" wider than its grid");
        const QString caption = model.headerData(column, Qt::Horizontal).toString();
        int titleRoom = width - titleMargins;
        // A decoration in the title shares its room. With margins of 8 in all and an icon of 16, a
        // column of 100 leaves 92 for the caption, or 72 beside the icon.
        if (!model.headerData(column, Qt::Horizontal, Qt::DecorationRole).isNull())
            titleRoom -= style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, header) + titleMargins / 2;
        if (widthOf(header->font(), caption) > titleRoom)
            cut << name + QStringLiteral(" title: ") + caption;
        const QString footer = grid.isFooterVisible() ? grid.footerText(column) : QString();
        if (!footer.isEmpty() && widthOf(view->font(), footer) + 6 > width)
            cut << name + QStringLiteral(" footer: ") + footer;
        if (definition.button) {
            // The caption is the same in every row, so one check covers the column, and without
            // rows there is no button to check.
            if (model.rowCount() > 0 && widthOf(view->font(), definition.caption) + buttonMargins > width)
                cut << name + QStringLiteral(" button: ") + definition.caption;
            continue;
        }
        // rowAt gives -1 when the rows end above the bottom of the viewport; the last row of the
        // model is then the last one in sight. In an empty model that makes last -1, and the loop
        // does not run.
        const int lastShown = view->rowAt(view->viewport()->height() - 1);
        const int last = lastShown < 0 ? model.rowCount() - 1 : lastShown;
        for (int row = std::max(0, view->rowAt(0)); row <= last; ++row) {
            const QModelIndex index = model.index(row, column);
            const QString text = index.data().toString();
            if (text.isEmpty() || !keepsWhole(model, index))
                continue;
            const QVariant font = index.data(Qt::FontRole);
            // A font supplied by the model for this cell, bold for instance, replaces the view's
            // and can make the same text wider.
            if (widthOf(font.isValid() ? qvariant_cast<QFont>(font) : view->font(), text) + cellMargins > width)
                cut << name + QStringLiteral(" row %1: ").arg(row + 1) + text;
        }
    }
}

// The room a push button, check box, radio button or combo box gives its text.
int textRoom(const QWidget& widget)
{
    const QStyle* style = widget.style();
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        QStyleOptionComboBox option;
        // initFrom copies only general widget state. Whether the combo is editable or framed
        // changes the rectangle the style returns, so both are set by hand.
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 2;
    }
    QStyleOptionButton option;
    option.initFrom(&widget);
    if (qobject_cast<const QCheckBox*>(&widget))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, &widget).width();
    if (qobject_cast<const QRadioButton*>(&widget))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, &widget).width();
    // The cast relies on checkWidget sending only the four kinds of widget handled here; the other
    // three have returned by now.
    const auto& button = static_cast<const QPushButton&>(widget);
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, &widget).width() - icon;
}

// Text starts empty and fits starts true, so a widget of a class not handled below adds nothing to
// the list.
void checkWidget(const QWidget& widget, QStringList& cut)
{
    QString text;
    bool fits = true;
    if (const auto* tool = qobject_cast<const QToolButton*>(&widget)) {
        text = tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : shownText(tool->text());
        // A tool button is compared with its own size hint, which already allows for icon, text
        // and margins.
        fits = tool->width() >= tool->sizeHint().width();
    } else if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)
               || qobject_cast<const QPushButton*>(&widget)) {
        text = shownText(static_cast<const QAbstractButton&>(widget).text());
        fits = widthOf(widget.font(), text) <= textRoom(widget);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        text = combo->currentText();
        fits = widthOf(widget.font(), text) <= textRoom(widget);
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // Wrapped or rich text has no single line whose width could be compared.
        if (label->wordWrap() || Qt::mightBeRichText(label->text()))
            return;
        text = shownText(label->text());
        fits = widthOf(widget.font(), text) <= label->contentsRect().width() - 2 * label->margin();
    }
    if (!text.isEmpty() && !fits)
        cut << where(widget) + QStringLiteral(": ") + text;
}

}  // namespace

QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo answers as if the window were shown, so the window itself need not be on
        // screen.
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* grid = qobject_cast<const ui::DbGrid*>(widget))
            checkGrid(*grid, cut);
        else
            checkWidget(*widget, cut);
    }
    return cut;
}

}  // namespace testsupport
