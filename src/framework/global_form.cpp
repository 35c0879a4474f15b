/*
 * Builds a dialog with a tool-bar band on top and a client panel that takes the remaining height,
 * then offers derived forms an exit button and a menu item tied to it. addSairButton has to run
 * before addSairMenu, because the menu item connects to the button stored in B_Sair. Language
 * changes reach derived forms through retranslate.
 */
#include "global_form.h"
#include "platform/gui/action_guard.h"
#include "translation.h"

#include <QAction>
#include <QEvent>
#include <QVBoxLayout>

TF_Global_Form::TF_Global_Form(QWidget* parent, ToolbarBand::Style style) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    Panel_ToolBar = new ToolbarBand(style, this);
    Panel_Client = new QWidget(this);
    Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
    clientLayout_ = new QVBoxLayout(Panel_Client);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(Panel_Client, 1);
}

QToolButton* TF_Global_Form::addSairButton(const QString& hint)
{
    B_Sair = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Sair"), Framework::tr("&Sair"), hint, QStyle::SP_DialogCloseButton);
    connect(B_Sair, &QToolButton::clicked, this, platform::guarded(this, &TF_Global_Form::B_SairClick));
    return B_Sair;
}

QAction* TF_Global_Form::addSairMenu(const QString& caption)
{
    auto* sair = new QAction(caption, this);
    sair->setObjectName(QStringLiteral("Sair1"));
    sair->setShortcut(Qt::Key_Escape);
    // Going through the button's click means the menu item and Esc do nothing while B_Sair is
    // disabled.
    connect(sair, &QAction::triggered, B_Sair, &QToolButton::click);
    addAction(sair);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    return sair;
}

void TF_Global_Form::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
