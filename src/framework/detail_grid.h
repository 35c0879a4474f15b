#pragma once

#include "global_form.h"

#include <functional>
#include <vector>

class QMenu;
namespace db { class Query; }

// What the two generations of detail forms share: one record of a list's main query edited in a
// modal window and saved in one transaction, with a commit hook for the concrete form's own
// statements, and a view-only mode for users who may not update.
class DetailGrid : public TF_Global_Form {
    Q_OBJECT

public:
    enum class Generation { Two, Five };

    // A control disabled by the view-only mode, with what it had before.
    struct TSavedObject {
        QObject* SavedObject = nullptr;
        QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
        bool Enabled = false;
        bool ReadOnly = false;
    };
    static constexpr int kMaxSavedObjects = 512;

    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Runs inside the save or delete transaction, after the cached updates are applied.
    std::function<void(bool excluindo)> OnCommit = [](bool) {};
    std::function<void()> OnCancel = [] {};
    int ButtonResult = 0;
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // The menu concrete forms give their grids.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    void NovoRegistro(db::Query* mTable);
    void AlteraRegistro(db::Query* mTable);
    void ConsultaRegistro(db::Query* mTable);

    // Inserts a row into MainTable.
    virtual void Novo();
    // Saves MainTable and the commit hook's statements in one transaction.
    virtual void Grava();
    void Altera();
    void Cancela();
    // Makes the focused editor hand its value to the record and run its exit check.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    void Novo1Click() { B_Novo->click(); }
    void Grava1Click() { B_Grava->click(); }
    void Sair1Click() { B_Sair->click(); }

    QString IDS_0() const;
    QString IDS_1() const;

protected:
    DetailGrid(Generation generation, QWidget* parent);

    // The form's show handler: runs on each show (and after "&Novo") unless the view-only mode
    // took it away.
    virtual void FormShow() {}
    void runShowHandler();

    // Deletes the current row in its own transaction (rights are not consulted).
    void excluiRegistro(db::Query* mTable);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

    Generation generation() const { return generation_; }

private:
    void leDireitos();
    void restauraObjetosSalvos();
    void ativaSomenteLeitura();
    // Asks about unsaved changes; false keeps the form open.
    bool FormClose();
    void mostraModal();

    Generation generation_;
    bool showHandler_ = true;
};
