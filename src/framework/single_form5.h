#pragma once

#include "global_form5.h"

// A simple dialog of the newer generation: as TF_Single_Form, but a memo keeps its Enter.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    void Sair1Click() { B_Sair->click(); }

    QAction* Sair1;

protected:
    void retranslate() override;
};
