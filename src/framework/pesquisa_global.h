#pragma once

#include "pesquisa_dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;

// Lookup over a statement the caller puts in Query, whose search text goes to the caller's
// parameter :WordSearch as a LIKE pattern that finds the text as typed (padraoLike; the caller's
// statement compares with "like :WordSearch" and names no ESCAPE). The caller fills Query's SQL,
// sets ResultField and WordSearch, then calls Open; after a pick GetResults gives any column of
// the picked row.
class TF_PesquisaGlobal : public PesquisaDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The column ResultField of the picked row; NULL when the user cancels or picks nothing.
    QVariant Open();
    // A column (1-based) of the row picked by the last Open; NULL when there is none.
    QVariant GetResults(int Index) const;

    void B_PesquisaClick();
    void Pesquisar2Click();

    QPushButton* B_Pesquisa;
    QLabel* Label1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QAction* Pesquisar2;

protected:
    void FormShow() override;
    void DBGrid1TitleClick(int column) override;
    void retranslate() override;

private:
    // The typed text, upper-cased and trimmed, with the wildcards of the search mode.
    void defineWordSearch();

    QVariantList Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
