#pragma once

#include "framework/detail_grid2.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <QList>

class QLabel;
namespace ui { class DbEdit; }

// "Detalhes Participante": the registration data of a participant's supplier. Only the seller,
// telephone, fax and e-mail can be changed; "&Grava" writes them to the supplier, its entity
// and every role record of the entity in one statement, refused when another user changed the
// supplier since it was read.
class TF_CotacaoCompraDetalheFornecedor : public TF_DetailGrid2 {
    Q_OBJECT

public:
    explicit TF_CotacaoCompraDetalheFornecedor(QWidget* parent = nullptr);

    db::Query Q_Fornecedor;
    db::UpdateSql Upd_Fornecedor;

    ui::DbEdit* edtCodigo;
    ui::DbEdit* edtCnpj;
    ui::DbEdit* edtRazaoSocial;
    ui::DbEdit* edtNomeFantasia;
    ui::DbEdit* edtVendedor;
    ui::DbEdit* edtTelefone;
    ui::DbEdit* edtFax;
    ui::DbEdit* edtEMail;

    // Reads the supplier and shows it in edit mode, modally.
    void Altera(double codigoFornecedor);

protected:
    void FormShow() override;
    void retranslate() override;

private:
    QList<QLabel*> rotulos_;
};
