#pragma once

#include "pesquisa_dialog.h"
#include "pg_style.h"

class QComboBox;
class QRadioButton;

// The lookups that search any column of the caller's statement with an operator: the column
// (ComboBox1), the operator (ComboBox2), the value (Word_Search) and the letter case. The caller's
// statement is wrapped so that a search rewrites one condition line under "/* Clausula WHERE */";
// the value is always a bound parameter.
class PesquisaLivre : public PesquisaDialog {
    Q_OBJECT

public:
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;

    // The search operators. ComboBox2 shows their names and keeps the operator as each item's data.
    enum class Operador { Contendo, Iniciado, Finalizado, Igual, Menor, MenorOuIgual, Maior, MaiorOuIgual, Diferente };

    // The condition for an operator and a value: the SQL after the column, comparing it with the
    // parameter named by kParametro, and the parameter's value. For the LIKE operators the value
    // is searched as typed, its "%", "_" and backslashes escaped between the operator's own wildcards.
    struct Condicao {
        QString sql;
        QString valor;
    };
    static Condicao Predicado(Operador operador, const QString& Valor);
    static const QString kParametro;

protected:
    // The operators in the order the variant lists them.
    PesquisaLivre(std::initializer_list<Operador> operadores, QWidget* parent);

    // Opening: the caller's statement wrapped and opened (sorted by orderField when given), then
    // the search bar shown with the default column and operator (1-based) or hidden.
    void preparaPesquisa(const QStringList& sql, int defaultField, int defaultOperator, pgStyle style,
                         const QString& orderField);
    // Search button: enabled only while there is text to search; F3 and Enter in `enterOwner` click
    // it. Returns the Enter item.
    QAction* setBotaoLocalizar(QAbstractButton* button, QWidget* enterOwner, const QString& enterName,
                               const QString& enterCaption);
    // Replaces the search condition by the one the bar describes and reopens the query.
    void pesquisa();

    void DBGrid1TitleClick(int column) override;
    void retranslate() override;

private:
    // Upper or Lower around a column's expression, by the letter case mode.
    QString comCaixa(const QString& expressao) const;

    QAbstractButton* botaoLocalizar_ = nullptr;
};
