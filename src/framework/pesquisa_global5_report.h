#pragma once

#include "pesquisa_global5.h"

class QCheckBox;
class QPushButton;

// What TF_PesquisaGlobal5Report lists and returns.
struct TParametrosPesquisa {
    QString Sql;
    int ResultField = 1;      // 1-based
    int DefaultField = 1;     // 1-based
    int DefaultOperator = 1;  // 1-based, in the operators of TF_PesquisaGlobal5
    // A 1/0 flag column telling active rows from inactive ones; empty: no such filter.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

// TF_PesquisaGlobal5 that may pick several rows and filter active and inactive rows.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // Lists parametrosPesquisa.Sql; returns the texts of the column ResultField of the picked rows
    // (the selected ones with multiple selection), none when the user cancels.
    QStringList Open();

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void FiltroAtivosClick();

    QWidget* Panel_Selecao;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;
    QCheckBox* cbAtivos;
    QCheckBox* cbInativos;

protected:
    void retranslate() override;

private:
    // The caller's statement restricted to the ticked kinds of rows, when it has a flag column.
    QStringList comFiltroDeAtivos(const QStringList& sql) const;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
