#pragma once

#include "global_form.h"

// Base of the newer simple forms: buttons with the glyph above the caption and a white
// separator under the tool bar.
class TF_Global_Form5 : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QWidget* Panel_Separator_1;
};
