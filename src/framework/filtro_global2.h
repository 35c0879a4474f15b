#pragma once

#include "filter_form.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <vector>

namespace ui { class DbGrid; }

// Filter of the newer list forms: a table of criteria rows (connector, field, operator, one or
// two values) from which OK rewrites the query's own WHERE part, between the markers
// "/* Clausula WHERE */" and "/* Clausula ORDER BY */", and reopens it. Every value is bound as a
// parameter of the statement.
class TF_FiltroGlobal2 : public TFilter {
    Q_OBJECT

public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // The criteria rows; the caller fills them before Filtro and takes them back when OK.
    db::UpdateSql Upd_Criterio;
    db::Query Q_Criterio;

    // The filter was applied.
    bool OK = false;
    // The field a new row starts with: the query's first.
    QString CampoDefault;
    // The query's parameters as they were when the dialog opened.
    std::vector<db::Param> ParametersValues;

    // Shows the dialog; on OK the query has the new statement and is open.
    void Filtro(db::Query& MTable);

    void B_OKClick() override;

    ui::DbGrid* GridCriterio;
    QToolButton* B_InsereCriterio;
    QToolButton* B_ExcluiCriterio;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insereCriterio();
    void excluiCriterio();
    void novoCriterio();
    void operadorAlterado();
    void atualizaValoresEditaveis();
    bool valorBloqueado(int row, int column) const;
    QString texto(int row, const QString& campo) const;

    db::Query QryTeste;
    db::Query* tabela_ = nullptr;
    QStringList sql_;
};
