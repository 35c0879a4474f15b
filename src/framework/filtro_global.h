#pragma once

#include "filter_form.h"
#include "pesquisa_like.h"
#include "platform/db/param.h"
#include "platform/db/query.h"

#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// Filter of the older list forms: the user writes a selection criterion as text (buttons add
// field comparisons to it) and picks sort fields; the result is a statement that wraps the
// list's base statement. A value added by a button stays one value: text is quoted as an SQL
// literal, with its quotes doubled.
class TF_FiltroGlobal : public TFilter {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    // Set by the caller before Filtro: the statement every filter wraps and a condition added to
    // the criterion.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The parameters of the filtered query as they were (name, type and value), for the caller
    // to set again on the new statement.
    std::vector<db::Param> ParametersValues;
    int ParametersCount() const { return static_cast<int>(ParametersValues.size()); }
    // The statement built by the last OK.
    QString ResultCommand;

    // Prepares the dialog from the query; hidden, builds the statement at once (a criterion the
    // database refuses is reported and ends the action silently), otherwise shows the dialog.
    // Result: the new statement, or the query's own on cancel.
    void Filtro(db::Query& MainTable, bool Oculto, QString& Result);

    // The chosen ordering as a comma list: fields in order, each optionally followed by " desc";
    // an entry with a blank is written in double quotes ("codigo,\"descricao desc\"").
    QString ordenacaoEscolhida() const;
    void setOrdenacaoEscolhida(const QString& lista);

    void B_OKClick() override;

    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton9;
    QToolButton* SpeedButton10;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton16;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;

private:
    QWidget* paginaCriterio();
    QWidget* paginaClassificacao();

    // Steps of the operator buttons: each adds text at the end of the criterion.
    void insereComparacao(const QString& operador, const QString& titulo);
    void insereLike(const QString& titulo, PosicaoLike posicao);
    void inserePeriodo();
    void acrescenta(const QString& texto);
    QString campoSelecionado() const;
    QString formataValor(const QString& campo, const QString& valor) const;

    void adicionaClassificacao();
    void removeClassificacao();

    // Builds ResultCommand and tries it on the database; a refused statement is reported and ends
    // the action silently.
    void montaFiltro();
    QString condicao() const;
    QString clausulaOrdem() const;

    db::Query Query1;
    db::Query* MTable = nullptr;
    QString StrWhere;
};
