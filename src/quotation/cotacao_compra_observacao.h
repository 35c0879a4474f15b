#pragma once

#include "framework/detail_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

class ColunaFornecedor;
class QGroupBox;
namespace ui {
class DbGrid;
class DbMemo;
}  // namespace ui

// "Observações e Histórico": for one participant, the change log of its quoted items (a note per
// change can be written), its proposal note, saved through the participant's row, and the
// supplier's own note. Lives as long as the map and serves every column.
class TF_CotacaoCompraObservacao : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraObservacao(QWidget* parent = nullptr);

    db::Query Q_Log;
    db::UpdateSql Upd_Log;
    QGroupBox* grpLog;
    ui::DbGrid* grdLog;
    QGroupBox* grpObservacao;
    ui::DbMemo* edtObservacao;
    QGroupBox* grpObservacaoFornecedor;
    ui::DbMemo* edtObservacaoFornecedor;

    QToolButton* B_Imprime;

    // The participant of the column, in edit: its notes and its items' change log; the process
    // names the printout.
    void abre(ColunaFornecedor& coluna, const QString& processoCompra);
    // "&Imprime": pending edits posted, the three parts in the preview.
    void B_ImprimeClick();

protected:
    void FormShow() override;
    void retranslate() override;

private:
    // A note typed in the log is written to its row at once.
    void gravaNotaDoLog();

    ColunaFornecedor* coluna_ = nullptr;
    QString processoCompra_;
};
