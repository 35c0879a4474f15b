/*
 * Waits for the process list to be shown and then drives its widgets by object name, once. The
 * search goes from the grid to its table view and model, finds the column by its field and then
 * the row by its displayed text. The map opens only if the row could be made current and the edit
 * button is enabled; otherwise a message goes to stderr.
 */
#include "process_opener.h"

#include "window_watcher.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTableView>
#include <cstdio>

namespace {

// The list's names, as the module gives them to its components.
const char* const kList = "F_CotacaoCompra";
const char* const kGrid = "DTVMaintable";
const char* const kEdit = "B_Altera";
const char* const kSituationPrefix = "ckb";
const char* const kProcessField = "PROCESSO_COMPRA";
// The header role under which the grids give a column's field.
constexpr int kFieldRole = Qt::UserRole;

}  // namespace

ProcessOpener::ProcessOpener(WindowWatcher& watcher, QString process, bool closeList)
    : QObject(&watcher), process_(std::move(process)), closeList_(closeList)
{
    connect(&watcher, &WindowWatcher::shown, this, [this](QWidget* window) {
        if (!opened_ && window->objectName() == QLatin1String(kList)) {
            // Set before the clicks, which can show windows and so bring this slot in again.
            opened_ = true;
            open(*window);
        }
    });
}

void ProcessOpener::open(QWidget& list)
{
    for (QCheckBox* situation : list.findChildren<QCheckBox*>())
        if (situation->objectName().startsWith(QLatin1String(kSituationPrefix)) && !situation->isChecked())
            situation->click();
    const QWidget* grid = list.findChild<QWidget*>(QLatin1String(kGrid));
    QTableView* view = grid ? grid->findChild<QTableView*>() : nullptr;
    const QAbstractItemModel* model = view ? view->model() : nullptr;
    QModelIndex found;
    // Without a grid, view or model the loop does not run and found stays invalid.
    for (int column = 0; model && column < model->columnCount(); ++column) {
        // compare gives 0 for equal names, so any other result skips the column.
        if (model->headerData(column, Qt::Horizontal, kFieldRole).toString().compare(QLatin1String(kProcessField), Qt::CaseInsensitive))
            continue;
        for (int row = 0; row < model->rowCount() && !found.isValid(); ++row)
            if (model->index(row, column).data().toString() == process_)
                found = model->index(row, column);
    }
    if (found.isValid())
        view->setCurrentIndex(found);
    auto* edit = list.findChild<QAbstractButton*>(QLatin1String(kEdit));
    // The current row is read back because the view may not have taken the selection.
    succeeded_ = found.isValid() && view->currentIndex().row() == found.row() && edit && edit->isEnabled();
    if (succeeded_)
        edit->click();
    else
        std::fprintf(stderr, "the process %s is not in the list\n", qPrintable(process_));
    if (closeList_)
        list.close();
}
