#pragma once

#include "filter_form.h"
#include "platform/db/query.h"

#include <QVariant>
#include <initializer_list>

class QAction;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
namespace ui { class DbGrid; }

// What the lookup dialogs share: the search panel over a read-only grid of the dialog's query,
// OK and Cancel, the pop-up menu with its keys, and the picked row. The grid shows every column
// of the query except one named ROWID.
class PesquisaDialog : public TFilter {
    Q_OBJECT

public:
    db::Query Query;
    int ResultField = 1;  // 1-based column of the result
    bool WordSearch = false;
    QWidget* TableForm = nullptr;  // free for callers

    QToolButton* B_Tabela;
    QWidget* Panel1;
    QLineEdit* Word_Search;
    ui::DbGrid* DBGrid1;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;

    void B_OKClick() override { accept(); }

protected:
    explicit PesquisaDialog(QWidget* parent = nullptr);

    // "&Pesquisar" in the search panel.
    QPushButton* novoBotaoPesquisa();
    // The search panel's controls, left to right; the search text takes the spare width.
    void arrumaPainel(std::initializer_list<QWidget*> controles);
    // F3 (Pesquisar1) clicks the search button.
    void setBotaoPesquisa(QAbstractButton* button);
    // An item of a pop-up menu of a part of the form whose key Enter applies inside that part.
    QAction* addEnterAction(QWidget* owner, const QString& name, const QString& caption);

    // Shows the dialog modally: true when the user pressed OK on a row.
    bool escolheLinha();
    // The value of a 1-based column of the current row.
    QVariant valorDaColuna(int position) const;
    // escolheLinha and the value of the column ResultField (NULL without a pick); the query is
    // closed afterwards.
    QVariant escolhe();

    // Runs at every show, under the action guard.
    virtual void FormShow() {}
    virtual void DBGrid1TitleClick(int column) = 0;

    void showEvent(QShowEvent* event) override;
    // The dialogs live from the module's load on, before the host chooses the language: their
    // texts follow every change of language.
    void retranslate() override;

    // Closes the query when it leaves scope.
    struct FechaConsulta {
        db::Query& query;
        ~FechaConsulta() { query.close(); }
    };

private:
    void mostraColunas();

    QHBoxLayout* panelLayout_;
    QPushButton* botaoPesquisa_ = nullptr;
};

// A column named ROWID (any letter case) is a row address, never shown nor searched.
bool isRowid(const QString& fieldName);
