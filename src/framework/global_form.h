#pragma once

#include "toolbar_band.h"

#include <QDialog>
#include <QVBoxLayout>

class QAction;

// Base of the module's simple forms: the white tool-bar band and a client area under it.
class TF_Global_Form : public QDialog {
    Q_OBJECT

public:
    explicit TF_Global_Form(QWidget* parent = nullptr, ToolbarBand::Style style = ToolbarBand::Style::Flat);

    void B_SairClick() { close(); }

    ToolbarBand* Panel_ToolBar;
    QToolButton* B_Sair = nullptr;
    QWidget* Panel_Client;
    QVBoxLayout* clientLayout() const { return clientLayout_; }

protected:
    // The exit button at the end of the tool bar.
    QToolButton* addSairButton(const QString& hint);
    // The form's pop-up menu with one item that clicks B_Sair (shortcut Esc).
    QAction* addSairMenu(const QString& caption);

    void changeEvent(QEvent* event) override;
    // Sets every translated text; runs at creation and on each language change.
    virtual void retranslate() {}

private:
    QVBoxLayout* clientLayout_;
};
