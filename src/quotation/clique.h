#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>

// A click on a widget that has no click of its own (a label) runs an action; lives as long as
// the widget.
class Clique : public QObject {
public:
    Clique(QWidget* alvo, std::function<void()> acao) : QObject(alvo), acao_(std::move(acao)) { alvo->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::MouseButtonRelease)
            return false;
        acao_();
        return true;
    }

private:
    std::function<void()> acao_;
};
