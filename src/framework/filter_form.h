#pragma once

#include "global_form.h"

// Base of the selection dialogs: OK and Cancel only close the window, so a concrete dialog
// sets its own result in its OK handler.
class TFilter : public TF_Global_Form {
    Q_OBJECT

public:
    explicit TFilter(QWidget* parent = nullptr);

    virtual void B_OKClick() { close(); }
    virtual void B_CancelaClick() { close(); }

    QToolButton* B_OK;
    QToolButton* B_Cancela;

protected:
    void retranslate() override;
};
