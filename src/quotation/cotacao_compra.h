#pragma once

#include "framework/entry_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

class QCheckBox;
class QLabel;
class TF_CotacaoCompraDetalhe;
namespace ui {
class DateEdit;
class DbGrid;
class DbLookupComboBox;
}  // namespace ui

// "Compra de Suprimentos": the purchase processes of one company opened within a period, by
// situation; creates, opens and deletes them through the quotation map.
class TF_CotacaoCompra : public TF_EntryGrid2 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompra(QWidget* parent = nullptr);
    ~TF_CotacaoCompra() override;

    db::Query Q_Maintable;
    db::UpdateSql Upd_Maintable;
    db::Query Q_Empresa;
    db::Query Q_Parametros;

    ui::DbLookupComboBox* DBLookupComboBox1;
    ui::DateEdit* cxDateEdit1;
    ui::DateEdit* cxDateEdit2;
    QCheckBox* ckbPendente;
    QCheckBox* ckbLiberadoAprovacao;
    QCheckBox* ckbAprovado;
    QCheckBox* ckbReprovado;
    QCheckBox* ckbAguardandoRecebimento;
    QCheckBox* ckbRecebidas;
    QCheckBox* ckbBaixadas;
    ui::DbGrid* DTVMaintable;

    QToolButton* B_Localiza;
    QToolButton* b_EnviarOrdemCompra;
    QToolButton* b_HistoricoProrrogacao;
    QAction* Localiza1;
    QAction* EnviarOC1;
    QAction* HistricoProrrogao1;

    TF_CotacaoCompraDetalhe* F_CotacaoCompraDetalhe;

    // The supplier's link to the web portal, built by LinkCotacaoWebFornecedor.
    QString URLcriptografado;
    void LinkCotacaoWebFornecedor(const QString& idCotacaoCompra);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick();
    // Stands on a process whose situation changed: the box of its situation is ticked and the
    // list read again.
    void mostraProcesso(const QVariant& idCotacaoCompra);
    void DBLookupComboBox1CloseUp();
    void DTVMaintableDblClick();
    // "En&viar O.C.": the sending dialog of the current process's approved orders; the list is
    // read again afterwards, also when the dialog failed.
    void b_EnviarOrdemCompraClick();

protected:
    void FormShow() override;
    void retranslate() override;

private:
    void Q_MaintableBeforeOpen();
    void Q_MaintableAfterInsert();
    void Q_MaintableAfterPost();
    void Q_MaintableBeforeDelete();
    void Q_MaintableAfterScroll();

    void montaPainelFiltro();
    void montaGrade();
    QLabel* lblEmpresa_;
    QLabel* lblPeriodo_;
    QLabel* lblSituacao_;
};

// The open list; the quotation map and its dialogs reach the current process through it.
extern TF_CotacaoCompra* F_CotacaoCompra;
