#pragma once

#include "pesquisa_livre.h"

class QPushButton;

// Lookup with a free search on any column: "Contendo" first among the operators, the search
// button in the search panel.
class TF_PesquisaGlobal2 : public PesquisaLivre {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Lists SQL's rows and returns the column ResultField of the picked row, NULL when the user
    // cancels or picks nothing. DefaultField and DefaultOperator (1-based) preselect the search.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick() { pesquisa(); }

    QPushButton* B_Pesquisa;
    QAction* Localizar1;

protected:
    void FormShow() override;
    void retranslate() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

namespace db { class Query; }

// F_PesquisaGlobal2 over a statement whose parameters the caller bound on `consulta`: they are
// copied to the lookup's own query, which keeps them when the lookup wraps the statement. The
// column ResultField of the picked row, NULL when none.
QVariant PesquisaComParametros(db::Query& consulta, int ResultField, int DefaultField = 1, int DefaultOperator = 1);
