/*
 * Drives a dialog that edits one record of MainTable. NovoRegistro, AlteraRegistro and
 * ConsultaRegistro set the table and run the dialog modally; the first two also read the user's
 * rights and put the record in insert or edit state. The buttons save through Grava, and closing
 * goes through FormClose, which asks about unsaved changes. The view-only state lives in
 * SavedObjects, SaveObjectsNow and showHandler_ and outlasts one opening. generation_ selects
 * between two sets of behaviour, mostly about when the focused editor's exit handler runs.
 */
#include "detail_grid.h"

#include "direitos.h"
#include "enter_navigation.h"
#include "platform/db/transaction.h"
#include "routines/rotinas.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QShowEvent>

DetailGrid::DetailGrid(Generation generation, QWidget* parent)
    : TF_Global_Form(parent, generation == Generation::Two ? ToolbarBand::Style::Flat : ToolbarBand::Style::GlyphAbove),
      SavedObjects(kMaxSavedObjects + 1), generation_(generation)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    B_Novo = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Novo"), QString(), QString(), QStyle::SP_FileIcon);
    B_Grava = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Grava"), QString(), QString(), QStyle::SP_DialogSaveButton);
    addSairButton(QString());
    connect(B_Novo, &QToolButton::clicked, this, platform::guarded(this, &DetailGrid::B_NovoClick));
    connect(B_Grava, &QToolButton::clicked, this, platform::guarded(this, &DetailGrid::B_GravaClick));

    const auto item = [this](const QString& name, const QKeySequence& shortcut, QToolButton* button) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // Going through click() makes the shortcut obey the button: a disabled button ignores it.
        connect(action, &QAction::triggered, button, &QToolButton::click);
        addAction(action);
        return action;
    };
    Novo1 = item(QStringLiteral("Novo1"), Qt::Key_Insert, B_Novo);
    Grava1 = item(QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = item(QStringLiteral("Sair1"), Qt::Key_Escape, B_Sair);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addAction(QString());
    Adiciona1->setObjectName(QStringLiteral("Adiciona1"));
    Adiciona1->setShortcut(Qt::Key_Insert);
    Modifica1 = PopupMenu2->addAction(QString());
    Modifica1->setObjectName(QStringLiteral("Modifica1"));
    Modifica1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu2->addAction(QString());
    Exclui1->setObjectName(QStringLiteral("Exclui1"));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));

    new EnterNavigation(this, EnterNavigation::MemoKeepsEnter | EnterNavigation::GridMovesColumn);
    // Named with its class because derived overrides are not reachable during construction; it
    // gives the buttons and actions made above their texts.
    DetailGrid::retranslate();
}

void DetailGrid::retranslate()
{
    const bool older = generation_ == Generation::Two;
    B_Novo->setText(Framework::tr("&Novo"));
    B_Novo->setToolTip(older ? QStringLiteral("Grava e insere um novo registro") : QStringLiteral("Gravar e inserir um registro"));
    B_Grava->setText(Framework::tr("&Grava"));
    B_Grava->setToolTip(older ? QStringLiteral("Grava e fecha a tela") : QStringLiteral("Gravar e fechar a tela"));
    B_Sair->setText(Framework::tr("&Sair"));
    B_Sair->setToolTip(older ? QStringLiteral("Fechar a tela") : QStringLiteral("Fechar a janela"));
    Novo1->setText(B_Novo->text());
    Grava1->setText(B_Grava->text());
    Sair1->setText(B_Sair->text());
    Adiciona1->setText(Framework::tr("&Adiciona"));
    Modifica1->setText(Framework::tr("&Modifica"));
    Exclui1->setText(Framework::tr("&Exclui"));
}

QString DetailGrid::IDS_0() const
{
    return generation_ == Generation::Two ? QStringLiteral("Deseja excluir registro?")
                                          : Framework::tr("Deseja excluir registro?");
}

QString DetailGrid::IDS_1() const
{
    return generation_ == Generation::Two ? QStringLiteral("Dados alterados. Deseja gravar o registro?")
                                          : Framework::tr("Dados alterados. Deseja gravar o registro?");
}

// The flags are negative: true means the right is denied, so NO_Update opens an existing record
// view-only.
void DetailGrid::leDireitos()
{
    const Direitos direitos = LeDireitos();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void DetailGrid::mostraModal()
{
    platform::dialogs().exec(*this);
    // Ends an edit the dialog left open, for instance a view-only opening, which Altera put in
    // edit state and FormClose let go without a question.
    if (MainTable && (MainTable->state() == db::State::Edit || MainTable->state() == db::State::Insert))
        MainTable->cancel();
}

void DetailGrid::NovoRegistro(db::Query* mTable)
{
    if (generation_ == Generation::Five)
        MainTable = mTable;
    leDireitos();
    // The form may have been view-only at its last opening, so its controls must be given back
    // before a new record is typed.
    restauraObjetosSalvos();
    MainTable = mTable;
    SaveObjectsNow = false;
    Novo();
    mostraModal();
}

void DetailGrid::AlteraRegistro(db::Query* mTable)
{
    MainTable = mTable;
    leDireitos();
    if (!showHandler_ && SavedObjectsCount > 0)
        showHandler_ = true;
    // Only noted here; showEvent applies the lock once the window is being shown.
    SaveObjectsNow = NO_Update;
    Altera();
    mostraModal();
}

void DetailGrid::ConsultaRegistro(db::Query* mTable)
{
    MainTable = mTable;
    // Buttons and actions share no class with an enabled setter, so both are switched through
    // their Qt property.
    const QList<QObject*> commands{B_Grava, B_Novo, Grava1, Novo1};
    QList<bool> before;
    for (QObject* command : commands) {
        before << command->property("enabled").toBool();
        command->setProperty("enabled", false);
    }
    mostraModal();
    // Generation Two enables all four again whatever they were; Five gives back the recorded
    // state, so a B_Novo that was disabled before stays disabled.
    for (qsizetype i = 0; i < commands.size(); ++i)
        commands[i]->setProperty("enabled", generation_ == Generation::Two || before[i]);
}

void DetailGrid::restauraObjetosSalvos()
{
    // Entry 0 holds no control but stands for the show handler, so real objects start at 1 and a
    // count of 0 means nothing to restore.
    for (int i = 0; i < SavedObjectsCount; ++i) {
        const TSavedObject& saved = SavedObjects[i];
        if (i == 0) {
            showHandler_ = true;
        } else if (saved.SavedClass == QLatin1String("TSpeedButton") || saved.SavedClass == QLatin1String("TMenuItem")) {
            saved.SavedObject->setProperty("enabled", saved.Enabled);
        } else if (saved.SavedClass == QLatin1String("TDBGrid")) {
            // The cast relies on the kind recorded by ativaSomenteLeitura, which stores "TDBGrid"
            // for grids alone.
            static_cast<ui::DbGrid*>(saved.SavedObject)->setReadOnly(saved.ReadOnly);
        }
    }
    SavedObjectsCount = 0;
}

// View-only: every speed button and menu item but "&Sair" disabled, grids read-only.
void DetailGrid::ativaSomenteLeitura()
{
    // Keeps FormShow from running again until NovoRegistro or AlteraRegistro switches it back on.
    showHandler_ = false;
    // A second view-only opening keeps what the first one saved: saving again would take the
    // already disabled states for the originals.
    const bool alreadySaved = SavedObjectsCount > 1;
    if (!alreadySaved)
        SavedObjectsCount = 1;
    const auto save = [this, alreadySaved](QObject* object, const char* kind, bool enabled, bool readOnly) {
        // The last index filled is kMaxSavedObjects, which exists because the constructor sized
        // the container one larger to make room for entry 0.
        if (alreadySaved || SavedObjectsCount > kMaxSavedObjects)
            return;
        SavedObjects[SavedObjectsCount++] = {object, QString::fromLatin1(kind), enabled, readOnly};
    };
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (button == B_Sair)
            continue;
        save(button, "TSpeedButton", button->isEnabled(), false);
        button->setEnabled(false);
    }
    for (QAction* action : findChildren<QAction*>()) {
        // Actions without an object name stay enabled, so an action that view-only must block
        // needs a name.
        if (action == Sair1 || action->objectName().isEmpty())
            continue;
        save(action, "TMenuItem", action->isEnabled(), false);
        action->setEnabled(false);
    }
    for (ui::DbGrid* grid : findChildren<ui::DbGrid*>()) {
        save(grid, "TDBGrid", false, grid->isReadOnly());
        grid->setReadOnly(true);
    }
    SaveObjectsNow = false;
}

void DetailGrid::Novo() { MainTable->insert(); }

void DetailGrid::Altera() { MainTable->edit(); }

void DetailGrid::Cancela() { MainTable->cancelUpdates(); }

// Posts the open record, applies the cached changes and runs OnCommit before committing, so an
// error in any of these steps prevents the commit.
void DetailGrid::Grava()
{
    // In generation Five the callers here have already run the exit handler before saving, so
    // doing it again would run it twice.
    if (generation_ == Generation::Two)
        ExecutaOnExit();
    try {
        db::Transaction transaction(MainTable->connection());
        if (MainTable->state() == db::State::Edit || MainTable->state() == db::State::Insert)
            MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        transaction.commit();
    } catch (...) {
        // Puts the record back in edit state so the user can correct it and save again; the
        // rethrow keeps callers from going on as if it had been saved.
        Altera();
        throw;
    }
    // Clears the cache only after the commit succeeded; done earlier, a failed commit would lose
    // the changes still to be saved.
    MainTable->commitUpdates();
}

void DetailGrid::excluiRegistro(db::Query* mTable)
{
    MainTable = mTable;
    try {
        db::Transaction transaction(MainTable->connection());
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        OnCommit(true);
        transaction.commit();
    } catch (...) {
        // Drops the cached deletion, and any other pending change of the table, so the row is not
        // left marked as deleted.
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

// Makes the focused editor hand over its value and run its exit handler before a save, since a
// shortcut or toolbar click need not move the focus. Generation Two does this for a DbEdit alone,
// Five for whatever control has the focus.
void DetailGrid::ExecutaOnExit()
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != this)
        return;
    auto* edit = qobject_cast<ui::DbEdit*>(focused);
    const bool always = generation_ == Generation::Five;
    if (!edit && !always)
        return;
    ui::NotifyEvent exitHandler;
    // The handler is taken out while the focus is cleared, then put back and called directly. It
    // thus runs once, and an exception from it reaches the caller and stops the save.
    if (edit)
        std::swap(exitHandler, edit->onExit);
    focused->clearFocus();
    if (edit) {
        std::swap(exitHandler, edit->onExit);
        if (edit->onExit)
            edit->onExit(edit);
    }
    // The handler may have disabled or hidden the control, in which case the focus is not returned
    // to it.
    if (focused->isEnabled() && focused->isVisible() && focused->focusPolicy() != Qt::NoFocus)
        focused->setFocus();
}

void DetailGrid::runShowHandler()
{
    if (showHandler_)
        FormShow();
}

void DetailGrid::B_NovoClick()
{
    if (generation_ == Generation::Five)
        ExecutaOnExit();
    // An exception here skips the rest, so a record that failed to save is never replaced by a new
    // one. FormShow then prepares the form again for the new record.
    Grava();
    Novo();
    runShowHandler();
}

void DetailGrid::B_GravaClick()
{
    if (generation_ == Generation::Five)
        ExecutaOnExit();
    // If saving throws, close() is not reached and the dialog stays open with the data.
    Grava();
    close();
}

void DetailGrid::showEvent(QShowEvent* event)
{
    TF_Global_Form::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not prepare the form again in the middle of an edit.
    if (event->spontaneous())
        return;
    platform::guard(this, [this] {
        runShowHandler();
        const bool canFocus = FirstTabField && FirstTabField->isVisible() && FirstTabField->focusPolicy() != Qt::NoFocus;
        if (canFocus && (generation_ == Generation::Five || FirstTabField->isEnabled()))
            FirstTabField->setFocus();
        // Comes last so that controls FormShow enabled are locked too.
        if (SaveObjectsNow)
            ativaSomenteLeitura();
    });
}

bool DetailGrid::FormClose()
{
    // No question is asked without a table, without the right to update, or when the table does
    // not cache its changes.
    if (!MainTable || NO_Update || !MainTable->cachedUpdates())
        return true;
    const bool editing = MainTable->state() == db::State::Edit || MainTable->state() == db::State::Insert;
    // Run before the comparison, so values the exit handler changes are counted; generation Two
    // leaves this to Grava.
    if (generation_ == Generation::Five && editing)
        ExecutaOnExit();
    // A value still in an editor counts as a change, in both generations.
    if (editing)
        MainTable->updateRecord();
    // Rows already posted to the cache count as changes even if the open record itself is
    // untouched.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return true;
    switch (platform::dialogs().message(IDS_1(), platform::MessageIcon::Question,
                                        {platform::Button::Yes, platform::Button::No, platform::Button::Cancel})) {
    case platform::Button::Yes:
        // If this throws, true is not returned and closeEvent keeps the window open.
        Grava();
        return true;
    case platform::Button::No:
        Cancela();
        return true;
    default:
        return false;
    }
}

void DetailGrid::closeEvent(QCloseEvent* event)
{
    // Stays false unless FormClose returns true, so an error while saving counts as a refusal to
    // close.
    bool closes = false;
    platform::guard(this, [&] { closes = FormClose(); });
    if (!closes) {
        event->ignore();
        return;
    }
    TF_Global_Form::closeEvent(event);
}
