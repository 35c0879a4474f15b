/*
 * Watches the code box's events and turns an F3 press into a click on the button.
 */
#include "tecla_f3.h"

#include <QKeyEvent>
#include <QToolButton>

TeclaF3::TeclaF3(QWidget* caixa, QToolButton* botao) : QObject(caixa), botao_(botao) { caixa->installEventFilter(this); }

bool TeclaF3::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3)
        return false;
    if (botao_->isEnabled())
        botao_->click();
    // The press is consumed even when the button is disabled, so it does not reach the box.
    return true;
}
