/*
 * Gives report option screens their show and print buttons and leaves the work to two callbacks.
 * Buttons, menu items and shortcuts all end in executaBotao, which commits the focused editor,
 * refuses a second run while BotaoClicado is set and then calls the concrete form's function. Each
 * opening checks the print permission under the form's object name, so that name must be set
 * before the form is shown.
 */
#include "print_form.h"

#include "enter_navigation.h"
#include "routines/rotinas.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QShowEvent>

TF_Print_Form::TF_Print_Form(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowTitle(Framework::tr("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    B_Visualiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Visualiza"), Framework::tr("&Visualiza"),
                                                Framework::tr("Exibe o relatório no vídeo"), QStyle::SP_FileDialogContentsView);
    B_Imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), Framework::tr("&Imprime"),
                                              Framework::tr("Imprime o relatório"), QStyle::SP_DialogSaveButton);
    Panel_ToolBar->addDivider();
    addSairButton(Framework::tr("Fecha a tela"));
    PrintDialog1 = new QPrintDialog(&printer_, this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange);

    const auto item = [this](const QString& name, const QString& caption, const QKeySequence& shortcut, QToolButton* button) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // The shortcut clicks the button instead of calling the action, so a button disabled for
        // want of permission also blocks its menu item and key.
        connect(action, &QAction::triggered, button, &QToolButton::click);
        addAction(action);
        return action;
    };
    Visualiza1 = item(QStringLiteral("Visualiza1"), Framework::tr("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_L), B_Visualiza);
    Imprime1 = item(QStringLiteral("Imprime1"), Framework::tr("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    Sair1 = addSairMenu(Framework::tr("&Sair"));

    connect(B_Visualiza, &QToolButton::clicked, this, platform::guarded(this, &TF_Print_Form::B_VisualizaClick));
    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded(this, &TF_Print_Form::B_ImprimeClick));
    new EnterNavigation(this, EnterNavigation::GridMovesColumn);
    QCoreApplication::processEvents();
}

bool TF_Print_Form::B_ConfiguraClick() { return platform::dialogs().exec(*PrintDialog1) == QDialog::Accepted; }

void TF_Print_Form::showEvent(QShowEvent* event)
{
    TF_Global_Form::showEvent(event);
    // A restore by the window system does not query the permission again.
    if (event->spontaneous())
        return;
    platform::guard(this, [this] {
        const bool permitido = TemPermissao(QStringLiteral("print"), objectName());
        B_Visualiza->setEnabled(permitido);
        B_Imprime->setEnabled(permitido);
    });
}

void TF_Print_Form::executaBotao(const std::function<void()>& evento)
{
    // Leaving the focused editor hands its value over to its field.
    if (QWidget* focado = focusWidget())
        focado->clearFocus();
    // A running action may let events through, for example while it shows a dialog, and a button
    // can then be clicked again. That click ends here.
    if (BotaoClicado)
        throw platform::SilentAbort();
    BotaoClicado = true;
    // Created only after the check, so a refused click cannot clear the flag that belongs to the
    // running action. It also resets the flag when the action throws.
    const auto fim = qScopeGuard([this] { BotaoClicado = false; });
    // Calling an empty std::function would throw, so a form may leave either callback unset.
    if (evento)
        evento();
}
