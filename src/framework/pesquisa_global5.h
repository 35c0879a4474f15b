#pragma once

#include "pesquisa_livre.h"

// Lookup with a free search on any column, of the newer screens: "Iniciado" first among the
// operators, "&Localizar" on the tool bar, and a search that finds a single row picks it.
class TF_PesquisaGlobal5 : public PesquisaLivre {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Lists SQL's rows (sorted by OrderField when given) and returns the column ResultField of the
    // picked row, NULL when the user cancels or picks nothing. DefaultField and DefaultOperator
    // (1-based) preselect the search.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField = QString());

    void B_LocalizaClick();

    QToolButton* B_Localiza;
    QAction* Localizar1;

protected:
    // Open's preparation; the column list leaves out ROWID.
    void preparaPesquisa5(const QStringList& sql, int defaultField, int defaultOperator, pgStyle style,
                          const QString& orderField);
    void FormShow() override;
    void retranslate() override;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
