#pragma once

#include "framework/filter_form.h"
#include "importa_planilha.h"

class QLabel;
class QListWidget;
class QTableWidget;

// "Importar Planilha": what a returned proposal workbook changes in one supplier column, before
// anything is written. One line per value that changes (material, field, value now and from the
// workbook, the item total before and after), and the workbook lines that are read nowhere with
// their reasons. OK writes the changes (the caller does, when confirmado()).
class TF_CotacaoCompraImportaPlanilha : public TFilter {
    Q_OBJECT

public:
    TF_CotacaoCompraImportaPlanilha(const ImportacaoPlanilha& importacao, const QString& fornecedor, QWidget* parent = nullptr);

    QLabel* lblAlteracoes;
    QTableWidget* grdAlteracoes;
    QLabel* lblRecusadas;
    QListWidget* lstRecusadas;

    bool confirmado() const { return confirmado_; }

    void B_OKClick() override;

protected:
    void retranslate() override;

private:
    void preenche();

    const ImportacaoPlanilha& importacao_;
    const QString fornecedor_;
    bool confirmado_ = false;
};
