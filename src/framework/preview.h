#pragma once

#include "global_form.h"

#include <QPrinter>

class PageViewer;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
namespace report { class Report; }

// A report on the screen, maximised and modal: page buttons and keys, a page number to type, a
// zoom choice, a status line, and printing.
class TF_Preview : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);

    // Shows the report modally; it is rendered as the window opens. Returns the modal result.
    int Execute(report::Report& Report);

    PageViewer* ppViewer1;
    QLabel* L_Status;
    QToolButton* B_Imprime;
    QToolButton* B_Primeira;
    QToolButton* B_Anterior;
    QToolButton* B_Proxima;
    QToolButton* B_Ultima;
    QLineEdit* NumEdit1;
    QComboBox* AdrockComboBox1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

    // The report has been rendered into the viewer since the window opened.
    bool Executed = false;

    // Asks for the printer and pages, then prints.
    void B_ImprimeClick();
    void AdrockComboBox1Change();
    // Entering the page number: the first time, renders the report.
    void NumEdit1Enter();
    // Leaving the page number: goes to the page typed.
    void NumEdit1Exit();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paginaMudou(int pagina);
    // Page keys of the page number; false for any other key.
    bool teclaDePaginacao(const QKeyEvent& key);
    void vaiParaPagina(int pagina);

    report::Report* report_ = nullptr;
    QPrinter printer_;
};
