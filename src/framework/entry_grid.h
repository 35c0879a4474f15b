#pragma once

#include "global_form.h"

namespace db { class Query; }
namespace ui { class DbGrid; }

// What the two generations of list forms share: the tool bar and its context menu, the user
// rights, Enter as "next control", and the grids the listing prints.
class EntryGrid : public TF_Global_Form {
    Q_OBJECT

public:
    enum class Generation { Two, Five };

    db::Query* MainTable = nullptr;
    // The grid the listing prints: the first one set of the three.
    ui::DbGrid* Grid = nullptr;
    ui::DbGrid* cxGridTV = nullptr;
    ui::DbGrid* cxGridBandTV = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    // The older generation's last menu entries ("Permissões" and the separator before it).
    QAction* SeparadorPermissoes = nullptr;
    QAction* Permisses1 = nullptr;

    // Concrete forms give "&Novo" its action and extend the others.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() {}
    // Previews the listing of the first grid set of Grid, cxGridTV and cxGridBandTV; none: nothing.
    virtual void B_PrintClick();

protected:
    EntryGrid(Generation generation, QWidget* parent);

    // Reads the user's rights into NO_Insert, NO_Update and NO_Delete.
    void leDireitos();
    // Menu items take the enabled state of their buttons.
    void sincronizaMenu();
    // Runs on every show, under the action guard.
    virtual void FormShow() {}
    // The prefix of the listing's title: generation 2 prints it in Portuguese whatever the language.
    virtual QString prefixoTituloRelatorio() const { return QStringLiteral("Listagem "); }

    void showEvent(QShowEvent* event) override;

    Generation generation() const { return generation_; }

    // A button just before "&Filtro" (the newer generation's find buttons).
    QToolButton* addFindButton(const QString& name, QStyle::StandardPixmap glyph);

private:
    QAction* addMenuItem(const QString& name, const QKeySequence& shortcut, QToolButton* button);
    QAction* addSeparator();

    Generation generation_;
};
