/*
 * Runs a list form over a query of its own: opens it with the form, keeps the buttons in step with
 * its rows and the user's rights, and filters or reorders it. Opening, posting or deleting in that
 * query calls back into the button update, which then brings the menu into line. The criteria
 * table outlives the filter dialog: its rows are copied in before the dialog runs and back only
 * after success.
 */
#include "entry_grid5.h"

#include "criterios.h"
#include "filtro_global2.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "sql_ordering.h"
#include "translation.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : EntryGrid(Generation::Five, parent)
{
    MainTable = &mainTable_;
    mainTable_.setCachedUpdates(true);
    mainTable_.setUpdateObject(&UPD_MainTable);
    const auto botoes = [this](db::Query&) { Ativa_Desativa_Botoes(); };
    mainTable_.afterOpen = botoes;
    mainTable_.afterPost = botoes;
    mainTable_.afterDelete = botoes;
    configuraTabelaCriterios(Q_Criterio_Filtro2, Upd_Criterio);

    B_Localiza = addFindButton(QStringLiteral("B_Localiza"), QStyle::SP_FileDialogContentsView);
    B_Pesquisa_Principal = addFindButton(QStringLiteral("B_Pesquisa_Principal"), QStyle::SP_FileDialogContentsView);
    B_Pesquisa_Principal->hide();
    connect(B_Localiza, &QToolButton::clicked, this, platform::guarded(this, &TF_EntryGrid5::B_LocalizaClick));
    // Comes last because it writes to the buttons created above. The class is named since a
    // virtual call in a constructor would stop at this class anyway.
    TF_EntryGrid5::retranslate();
}

void TF_EntryGrid5::retranslate()
{
    B_Novo->setText(Framework::tr("&Novo"));
    B_Altera->setText(Framework::tr("&Altera"));
    B_Exclui->setText(Framework::tr("&Exclui"));
    B_Localiza->setText(Framework::tr("&Localiza"));
    B_Localiza->setToolTip(Framework::tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(Framework::tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(Framework::tr("Localiza um registro"));
    B_Filtro->setText(Framework::tr("&Filtro"));
    B_Print->setText(Framework::tr("&Imprime"));
    B_Sair->setText(Framework::tr("&Sair"));
    // The menu copies the captions just set, so these lines must stay below those of the buttons.
    Novo1->setText(B_Novo->text());
    Altera1->setText(B_Altera->text());
    Exclui1->setText(B_Exclui->text());
    Filtro1->setText(B_Filtro->text());
    Imprime1->setText(B_Print->text());
    Sair1->setText(B_Sair->text());
}

QString TF_EntryGrid5::prefixoTituloRelatorio() const { return Framework::tr("Listagem "); }

void TF_EntryGrid5::FormShow()
{
    Q_Criterio_Filtro2.open();
    QCoreApplication::processEvents();
    leDireitos();
    mainTable_.open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    EntryGrid::closeEvent(event);
    // The close can be refused, and the form that stays on screen still needs its criteria open.
    if (event->isAccepted())
        Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRecord = mainTable_.isActive() && !mainTable_.isEmpty();
    for (QToolButton* button : {B_Altera, B_Exclui, B_Print}) {
        if (!button->isHidden())
            button->setEnabled(hasRecord);
    }
    // A user who may not delete never gets the button, whatever state it had.
    if (NO_Delete)
        B_Exclui->setEnabled(false);
    sincronizaMenu();
}

void TF_EntryGrid5::B_FiltroClick()
{
    TF_FiltroGlobal2 filtro(this);
    copiaCriterios(Q_Criterio_Filtro2, filtro.Q_Criterio);
    filtro.Filtro(mainTable_);
    // After a cancel the dialog's edits go away with it, and the next filter starts from the
    // earlier criteria.
    if (filtro.OK)
        copiaCriterios(filtro.Q_Criterio, Q_Criterio_Filtro2);
}

void TF_EntryGrid5::CliqueTitulo(ui::DbGrid* grid, int column)
{
    reordenaConsulta(*grid->query(), orderByCampo(grid->column(column).fieldName), WhereMarker::WhenNoWhere);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::DbGrid* grid, int column)
{
    // The new direction comes from the old indicator: Ascending turns to DESC, while None and
    // Descending both give ASC.
    const bool descending = grid->column(column).sortOrder == ui::SortOrder::Ascending;
    reordenaConsulta(*grid->query(),
                     orderByCampo(grid->column(column).fieldName) + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")),
                     WhereMarker::WhenNoWhere);
    // Set after the reorder, so that an exception there leaves the old indicators standing.
    // Columns other than the clicked one lose theirs.
    for (int i = 0; i < grid->columnCount(); ++i)
        grid->setSortOrder(i, i != column ? ui::SortOrder::None : descending ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
}
