#pragma once

#include "global_form.h"

// A simple dialog: exit button, Esc to close, Enter to the next field (in a grid, the next
// column; a memo too moves on).
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    void Sair1Click() { B_Sair->click(); }

    QAction* Sair1;
};
