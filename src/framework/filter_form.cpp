/*
 * Builds the OK and Cancel buttons shared by the selection dialogs and sets up navigation by the
 * Enter key.
 */
#include "filter_form.h"

#include "enter_navigation.h"
#include "platform/gui/action_guard.h"
#include "translation.h"

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowTitle(QStringLiteral("Filter"));
    B_OK = Panel_ToolBar->addSpeedButton(QStringLiteral("B_OK"), QString(), QString(), QStyle::SP_DialogOkButton);
    B_Cancela = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Cancela"), QString(), QString(), QStyle::SP_DialogCancelButton);
    // The handlers are virtual, so a derived dialog only overrides them and connects nothing
    // again.
    connect(B_OK, &QToolButton::clicked, this, platform::guarded(this, &TFilter::B_OKClick));
    connect(B_Cancela, &QToolButton::clicked, this, platform::guarded(this, &TFilter::B_CancelaClick));
    new EnterNavigation(this, EnterNavigation::MemoKeepsEnter | EnterNavigation::GridMovesColumn);
    // Needs both buttons to exist already; a derived override is not reached from here.
    TFilter::retranslate();
}

void TFilter::retranslate()
{
    B_OK->setText(Framework::tr("&OK"));
    B_Cancela->setText(Framework::tr("&Cancela"));
}
