#pragma once

#include <QDialog>
#include <exception>

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The error window every failed user action ends in: the database's text for the user, and
// the raw message kept as technical information the user can copy.
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The module's exception handler.
    void Translate(QObject* sender, const std::exception& error);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;
    QString sMensagemTecnica;

protected:
    // Created when the module loads, before the host chooses the language: its texts follow every
    // change of language.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void mostraInconsistencias();
};

extern TF_Erro* F_Erro;

// The text of any error the module may catch.
QString mensagemDoErro(const std::exception& error);
