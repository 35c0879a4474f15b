/*
 * Appends a strip 4 pixels high to the tool-bar band's own layout; the cast relies on that layout
 * being a QVBoxLayout.
 */
#include "global_form5.h"

#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TF_Global_Form(parent, ToolbarBand::Style::GlyphAbove)
{
    Panel_Separator_1 = new QWidget(Panel_ToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(4);
    static_cast<QVBoxLayout*>(Panel_ToolBar->layout())->addWidget(Panel_Separator_1);
}
