#pragma once

#include "global_form.h"

#include <QPrinter>
#include <functional>

class QPrintDialog;

// Base of the print-option screens: "&Visualiza" shows the report, "&Imprime" prints it. The
// concrete form puts its actions in EventoVisualizaFilho and EventoImprimeFilho; the buttons run
// them with the focused editor's value handed over, and never two at a time.
class TF_Print_Form : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QPrintDialog* PrintDialog1;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* Sair1;

    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // A button's action is running.
    bool BotaoClicado = false;

    void B_VisualizaClick() { executaBotao(EventoVisualizaFilho); }
    void B_ImprimeClick() { executaBotao(EventoImprimeFilho); }
    // The printer dialog (printer, pages, copies); true when confirmed.
    bool B_ConfiguraClick();
    // The printer chosen in PrintDialog1.
    QPrinter& printer() { return printer_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void executaBotao(const std::function<void()>& evento);

    QPrinter printer_;
};
