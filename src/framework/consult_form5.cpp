/*
 * Extends the single-record form's toolbar with find, detail, print and chart buttons and offers
 * sorting by a clicked column. Only the find button is connected here; the others get their texts
 * but no action. The buttons are created without text, and retranslate fills it in, at
 * construction and again whenever it is called.
 */
#include "consult_form5.h"

#include "sql_ordering.h"
#include "translation.h"
#include "platform/gui/action_guard.h"

#include <QPrintDialog>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    Panel_ToolBar->addDivider();
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), QString(), QString(), QStyle::SP_FileDialogContentsView);
    b_detalhe = Panel_ToolBar->addSpeedButton(QStringLiteral("b_detalhe"), QString(), QString(), QStyle::SP_FileDialogDetailedView);
    b_imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("b_imprime"), QString(), QString(), QStyle::SP_DialogSaveButton);
    b_grafico = Panel_ToolBar->addSpeedButton(QStringLiteral("b_grafico"), QString(), QString(), QStyle::SP_FileDialogInfoView);
    b_grafico->hide();
    // The pointer names a virtual method, so an override of B_LocalizaClick in the concrete form
    // is what a click runs.
    connect(B_Localiza, &QToolButton::clicked, this, platform::guarded(this, &TF_Consult_Form5::B_LocalizaClick));
    // Named with its class because a derived override cannot be reached while this constructor
    // runs.
    TF_Consult_Form5::retranslate();
}

void TF_Consult_Form5::retranslate()
{
    TF_Single_Form5::retranslate();
    B_Sair->setToolTip(Framework::tr("Fechar a janela"));
    B_Localiza->setText(Framework::tr("&Localizar"));
    B_Localiza->setToolTip(Framework::tr("Localiza um registro"));
    b_detalhe->setText(Framework::tr("&Detalhes"));
    b_detalhe->setToolTip(Framework::tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(Framework::tr("&Imprime"));
    b_imprime->setToolTip(Framework::tr("Imprimir os dados da consulta"));
    b_grafico->setText(Framework::tr("&Gráfico"));
    b_grafico->setToolTip(Framework::tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(db::Query& dataSet, const QString& fieldName)
{
    reordenaConsulta(dataSet, orderByCampo(fieldName), WhereMarker::WhenNoOrderBy);
}

QPrintDialog* TF_Consult_Form5::PrintDialog1()
{
    // Created at the first request and then reused, so the settings chosen in it last as long as
    // the form, which owns it.
    if (!printDialog_)
        printDialog_ = new QPrintDialog(this);
    return printDialog_;
}
