/*
 * Assembles the frame of the lookup dialogs: a search panel, a grid and a menu around one Query.
 * The query's reset signal rebuilds the grid's columns from its fields, each show is handed to the
 * subclass's FormShow, and the accepted row is read from Query before it closes. A subclass
 * constructor creates its search controls, places them with arrumaPainel and then calls its own
 * retranslate.
 */
#include "pesquisa_dialog.h"

#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

namespace {

// Wide enough for the caption and for the field's declared size (or a dozen characters).
int larguraDaColuna(const QFontMetrics& metrics, const db::Field& field)
{
    // An undeclared size counts as 12 characters; the rest is held between 6 and 40, so a size of
    // 3 gives 6 and one of 200 gives 40. With characters 7 pixels wide, a size of 10 makes 70 + 12
    // = 82 pixels unless the caption is wider.
    const int caracteres = std::clamp(field.size() > 0 ? field.size() : 12, 6, 40);
    return std::max(metrics.horizontalAdvance(field.displayLabel()), metrics.averageCharWidth() * caracteres) + 12;
}

}  // namespace

bool isRowid(const QString& fieldName) { return fieldName.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

PesquisaDialog::PesquisaDialog(QWidget* parent) : TFilter(parent)
{
    resize(640, 420);
    B_Tabela = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Tabela"), QString(), QString(), QStyle::SP_FileDialogListView);
    B_Tabela->hide();

    Panel1 = new QWidget(Panel_Client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    panelLayout_ = new QHBoxLayout(Panel1);
    panelLayout_->setContentsMargins(0, 0, 0, 0);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    DBGrid1 = new ui::DbGrid(Panel_Client);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    // Before the grid's own: the columns are in place when the grid shows the new rows.
    connect(&Query, &db::Query::reset, this, &PesquisaDialog::mostraColunas);
    DBGrid1->setQuery(&Query);
    clientLayout()->addWidget(Panel1);
    clientLayout()->addWidget(DBGrid1, 1);
    connect(DBGrid1->view(), &QTableView::doubleClicked, B_OK, &QToolButton::click);
    connect(DBGrid1, &ui::DbGrid::titleClicked, this,
            [this](int column) { platform::guard(this, [this, column] { DBGrid1TitleClick(column); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(Qt::Key_F3);
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(Qt::Key_Escape);
    // Enter is OK in the grid; inside the search panel it searches.
    addAction(Pesquisar1);
    addAction(Cancela1);
    // Limited to the grid because addEnterAction binds the same keys in the search panel. With a
    // window-wide context Enter would be ambiguous there, and Qt triggers neither action on an
    // ambiguous shortcut.
    OK1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid1->addAction(OK1);
    connect(OK1, &QAction::triggered, B_OK, &QToolButton::click);
    connect(Cancela1, &QAction::triggered, B_Cancela, &QToolButton::click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { PopupMenu1->popup(mapToGlobal(position)); });
    // Virtual calls do not reach a subclass from here, so each subclass constructor runs its own
    // retranslate once its widgets exist.
    PesquisaDialog::retranslate();
}

void PesquisaDialog::retranslate()
{
    TFilter::retranslate();
    setWindowTitle(Framework::tr("Pesquisa "));
    B_Tabela->setText(Framework::tr("&Tabela"));
    Pesquisar1->setText(Framework::tr("&Pesquisar"));
    OK1->setText(Framework::tr("OK"));
    Cancela1->setText(Framework::tr("Cancela"));
    // Still null during this class's constructor, and for good in a dialog that never calls
    // novoBotaoPesquisa.
    if (botaoPesquisa_)
        botaoPesquisa_->setText(Framework::tr("&Pesquisar"));
}

QPushButton* PesquisaDialog::novoBotaoPesquisa()
{
    botaoPesquisa_ = new QPushButton(Framework::tr("&Pesquisar"), Panel1);
    botaoPesquisa_->setObjectName(QStringLiteral("B_Pesquisa"));
    // Push buttons in a dialog are auto-default, which would let Enter press this one besides the
    // Enter actions of the grid and the panel.
    botaoPesquisa_->setAutoDefault(false);
    return botaoPesquisa_;
}

void PesquisaDialog::arrumaPainel(std::initializer_list<QWidget*> controles)
{
    for (QWidget* controle : controles)
        panelLayout_->addWidget(controle, controle == Word_Search ? 1 : 0);
}

void PesquisaDialog::setBotaoPesquisa(QAbstractButton* button)
{
    // Connections add up: a second call would make F3 click both buttons, so call it once per
    // dialog.
    connect(Pesquisar1, &QAction::triggered, button, &QAbstractButton::click);
}

QAction* PesquisaDialog::addEnterAction(QWidget* owner, const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    // A right click inside the owner lists the owner's actions instead of opening PopupMenu1.
    owner->setContextMenuPolicy(Qt::ActionsContextMenu);
    return action;
}

bool PesquisaDialog::escolheLinha()
{
    // Acceptance alone is not enough, since B_OKClick accepts without looking at the rows. The two
    // query checks guarantee that there is a row for valorDaColuna to read.
    return platform::dialogs().exec(*this) == QDialog::Accepted && Query.isActive() && !Query.isEmpty();
}

QVariant PesquisaDialog::valorDaColuna(int position) const { return Query.field(position - 1).value(); }

QVariant PesquisaDialog::escolhe()
{
    // The return value is built before this object is destroyed, so the field is read while the
    // query is open. The query is closed on a cancel or an exception too.
    const FechaConsulta fecha{Query};
    return escolheLinha() ? valorDaColuna(ResultField) : QVariant();
}

void PesquisaDialog::showEvent(QShowEvent* event)
{
    TFilter::showEvent(event);
    platform::guard(this, [this] { FormShow(); });
}

// The columns follow the query's fields; a reopening with the same fields keeps them as they are.
void PesquisaDialog::mostraColunas()
{
    // A closed query leaves the columns alone, so that closing and reopening it can find them
    // unchanged.
    if (!Query.isActive())
        return;
    // Compares names and their order, not captions or sizes: another statement with the same field
    // names keeps the former captions and widths.
    bool mesmos = DBGrid1->columnCount() == Query.fieldCount();
    for (int i = 0; mesmos && i < Query.fieldCount(); ++i)
        mesmos = DBGrid1->column(i).fieldName == Query.field(i).name();
    if (mesmos)
        return;
    DBGrid1->clearColumns();
    const QFontMetrics metrics = DBGrid1->view()->fontMetrics();
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const db::Field& field = Query.field(i);
        // ROWID gets a hidden column rather than none. Grid and query thus have equal column
        // counts and matching positions, which the comparison above relies on.
        DBGrid1->addColumn({.caption = field.displayLabel(),
                            .fieldName = field.name(),
                            .width = larguraDaColuna(metrics, field),
                            .visible = field.isVisible() && !isRowid(field.name())});
    }
}
