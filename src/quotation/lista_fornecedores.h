#pragma once

#include "platform/db/query.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui { class DbGrid; }

// One supplier list of the participants dialog ("Sugeridos" or "Todos"): its search line (field,
// operator, text, search button) over a grid of several selectable rows, sorted by a click on a
// column title. A search rewrites the one condition line under the statement's WHERE marker; the
// searched text is always a bound value, taken literally.
class ListaFornecedores : public QWidget {
    Q_OBJECT

public:
    // Where the list's condition applies: to the outer result by its column labels, upper-cased
    // ("Sugeridos"), or inside the inner query to the stored columns, closing it ("Todos").
    enum class Filtro { Resultado, Cadastro };

    ListaFornecedores(const QString& nome, const QString& sql, Filtro filtro, QWidget* parent);

    db::Query Query;
    QComboBox* cmbCampo;
    QComboBox* cmbOperador;
    QLineEdit* edtPesquisa;
    QPushButton* btnPesquisar;
    ui::DbGrid* grdFornecedores;

    // Opens the list for the process's quotation.
    void abre(double idCotacaoCompra, double anoProcesso, double numeroProcesso);
    void pesquisa();
    // The codes of the selected suppliers, in list order.
    QList<double> selecionados() const;

    void retranslate(const QString& textoPesquisar);

private:
    QString condicao(int campo, const QString& predicado) const;
    void ordena(int coluna);

    Filtro filtro_;
};
