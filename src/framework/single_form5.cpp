/*
 * Builds the newer dialog with blank exit captions and leaves every text to retranslate, so that a
 * later call can set them again.
 */
#include "single_form5.h"

#include "enter_navigation.h"
#include "translation.h"

#include <QAction>
#include <QCoreApplication>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    addSairButton(QString());
    Sair1 = addSairMenu(QString());
    new EnterNavigation(this, EnterNavigation::MemoKeepsEnter | EnterNavigation::GridMovesColumn);
    // The button and Sair1 must exist by now, because this call writes to both.
    TF_Single_Form5::retranslate();
    QCoreApplication::processEvents();
}

void TF_Single_Form5::retranslate()
{
    B_Sair->setText(Framework::tr("&Sair"));
    B_Sair->setToolTip(Framework::tr("Fechar a tela"));
    Sair1->setText(Framework::tr("&Sair"));
}
