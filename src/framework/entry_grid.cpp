/*
 * Builds the common window of the list forms and prints their grid. The tool bar buttons are the
 * centre: each menu item made from a button only clicks it, so mouse, menu and shortcut reach the
 * same virtual handler. The constructor therefore creates the buttons before the items. On show,
 * control passes to FormShow, where a derived form can read the rights and set the buttons, whose
 * state is then copied to the menu.
 */
#include "entry_grid.h"

#include "direitos.h"
#include "enter_navigation.h"
#include "listagem.h"
#include "listagem5.h"
#include "preview.h"
#include "platform/db/query.h"
#include "routines/rotinas.h"
#include "platform/gui/action_guard.h"
#include "platform/report/label.h"

#include <QAction>
#include <QCoreApplication>
#include <QShowEvent>
#include <memory>

EntryGrid::EntryGrid(Generation generation, QWidget* parent)
    : TF_Global_Form(parent, generation == Generation::Two ? ToolbarBand::Style::Flat : ToolbarBand::Style::GlyphAbove),
      generation_(generation)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    B_Novo = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), QStyle::SP_FileIcon);
    B_Altera = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"), QStyle::SP_FileDialogDetailedView);
    B_Exclui = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"), QStyle::SP_TrashIcon);
    Panel_ToolBar->addDivider();
    B_Filtro = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"), QStyle::SP_FileDialogContentsView);
    B_Print = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"), QStyle::SP_DialogSaveButton);
    Panel_ToolBar->addDivider();
    addSairButton(generation == Generation::Two ? QStringLiteral("Fechar a tela") : QStringLiteral("Fechar a janela"));

    // These point to virtual members, so a click runs the concrete form's override although the
    // connection is made in the base constructor.
    connect(B_Novo, &QToolButton::clicked, this, platform::guarded(this, &EntryGrid::B_NovoClick));
    connect(B_Altera, &QToolButton::clicked, this, platform::guarded(this, &EntryGrid::B_AlteraClick));
    connect(B_Exclui, &QToolButton::clicked, this, platform::guarded(this, &EntryGrid::B_ExcluiClick));
    connect(B_Filtro, &QToolButton::clicked, this, platform::guarded(this, &EntryGrid::B_FiltroClick));
    connect(B_Print, &QToolButton::clicked, this, platform::guarded(this, &EntryGrid::B_PrintClick));

    // The context menu is built from the widget's own actions, so the order of these calls is the
    // order of the menu entries.
    Novo1 = addMenuItem(QStringLiteral("Novo1"), Qt::Key_Insert, B_Novo);
    Altera1 = addMenuItem(QStringLiteral("Altera1"), QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = addMenuItem(QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    addSeparator();
    Filtro1 = addMenuItem(QStringLiteral("Filtro1"), QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = addMenuItem(QStringLiteral("Imprime1"), QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    addSeparator();
    Sair1 = addMenuItem(QStringLiteral("Sair1"), QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    // In the newer generation SeparadorPermissoes and Permisses1 stay null, so code shared by both
    // must test them before use.
    if (generation == Generation::Two) {
        SeparadorPermissoes = addSeparator();
        Permisses1 = new QAction(QStringLiteral("Permissões"), this);
        Permisses1->setObjectName(QStringLiteral("Permisses1"));
        addAction(Permisses1);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // The form owns the navigation object as its parent. Neither generation sets MemoKeepsEnter,
    // so Enter also leaves a memo; in a grid it goes to the next control in generation Two and to
    // the next column in generation Five.
    if (generation == Generation::Two)
        new EnterNavigation(this, 0);
    else
        new EnterNavigation(this, EnterNavigation::GridMovesColumn);
    MarcaFormularioListaCriado();
}

void EntryGrid::B_PrintClick()
{
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    std::unique_ptr<TF_Relatorio_Default> listagem;
    // The classic listing needs both generation Two and a set Grid. An older form that has only
    // cxGridTV or cxGridBandTV takes the newer listing below.
    if (Grid && generation_ == Generation::Two) {
        auto classica = std::make_unique<TF_Listagem>();
        classica->CriaRelatorio(*Grid);
        listagem = std::move(classica);
    } else {
        auto nova = std::make_unique<TF_Listagem5>();
        if (Grid)
            nova->CriaRelatorio(*Grid);
        else if (cxGridTV)
            nova->CriaRelatorio_2(*cxGridTV);
        else
            nova->CriaRelatorio_3(*cxGridBandTV);
        listagem = std::move(nova);
    }
    // The title joins the virtual prefix to the window caption: a window called "Clientes" prints
    // as "Listagem Clientes".
    listagem->QRLabel1->setText(prefixoTituloRelatorio() + windowTitle());
    // Declared after the listing, the preview is destroyed before it, so the report outlives the
    // window that shows it.
    TF_Preview preview(this);
    preview.Execute(*listagem);
}

QAction* EntryGrid::addSeparator()
{
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    return separator;
}

QAction* EntryGrid::addMenuItem(const QString& name, const QKeySequence& shortcut, QToolButton* button)
{
    auto* item = new QAction(button->text(), this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    // A click on a disabled button does nothing, so the button's state decides even when the item
    // still looks enabled.
    connect(item, &QAction::triggered, button, &QToolButton::click);
    addAction(item);
    return item;
}

QToolButton* EntryGrid::addFindButton(const QString& name, QStyle::StandardPixmap glyph)
{
    return Panel_ToolBar->insertSpeedButtonBefore(B_Filtro, name, glyph);
}

void EntryGrid::leDireitos()
{
    // The flags are negative: true means the action is barred, hence the negation wherever they
    // enable a button.
    const Direitos direitos = LeDireitos();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void EntryGrid::sincronizaMenu()
{
    // Copies one way only, so call this after changing a button. Filtro1 and Sair1 are not
    // touched.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void EntryGrid::showEvent(QShowEvent* event)
{
    TF_Global_Form::showEvent(event);
    // Spontaneous shows come from the window system, as when a minimised window is restored;
    // skipping them keeps FormShow from running again for a form that was already open.
    if (!event->spontaneous())
        platform::guard(this, [this] { FormShow(); });
}
