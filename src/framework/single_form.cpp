/*
 * Gives the dialog its window frame, its exit button and menu entry, and its Enter handling.
 */
#include "single_form.h"

#include "enter_navigation.h"

#include <QCoreApplication>

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    addSairButton(QStringLiteral("Cerra la pantalla"));
    Sair1 = addSairMenu(QStringLiteral("&Salir"));
    new EnterNavigation(this, EnterNavigation::GridMovesColumn);
    // Events already pending run here, before a derived form's constructor body starts.
    QCoreApplication::processEvents();
}
