#pragma once

#include <QObject>

class QToolButton;
class QWidget;

// F3 in a code box acts as the lookup button beside it, when that button is enabled.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget* caixa, QToolButton* botao);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* botao_;
};
