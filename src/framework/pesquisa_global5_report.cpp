/*
 * Extends the lookup to return several rows and to filter them by an active flag. Open reads
 * parametrosPesquisa, shows the controls that apply, wraps the statement in the flag condition
 * and, after OK, turns the chosen rows into texts while the query is still open. The ticks travel
 * as parameters that the beforeOpen hook fills at each opening, so toggling a box only closes and
 * reopens the query.
 */
#include "pesquisa_global5_report.h"

#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {
// Both names serve twice, in the condition written by comFiltroDeAtivos and in the beforeOpen
// lookup, and a caller's statement should not use them for parameters of its own.
const QString kAtivos = QStringLiteral("pesquisa_mostra_ativos");
const QString kInativos = QStringLiteral("pesquisa_mostra_inativos");
}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : TF_PesquisaGlobal5(parent)
{
    Panel_Selecao = new QWidget(Panel_Client);
    Panel_Selecao->setObjectName(QStringLiteral("Panel_Selecao"));
    auto* layout = new QHBoxLayout(Panel_Selecao);
    layout->setContentsMargins(0, 0, 0, 0);
    using Self = TF_PesquisaGlobal5Report;
    const auto botao = [this, layout](const char* name, void (Self::*click)()) {
        auto* button = new QPushButton(Panel_Selecao);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, platform::guarded(this, click));
        layout->addWidget(button);
        return button;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", &Self::b_SelecionarTodosClick);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", &Self::b_DesmarcarTodosClick);
    b_InverterSelecao = botao("b_InverterSelecao", &Self::b_InverterSelecaoClick);
    layout->addStretch();
    const auto filtro = [this, layout](const char* name) {
        auto* box = new QCheckBox(Panel_Selecao);
        box->setObjectName(QLatin1String(name));
        // Ticked before the signal is connected, so that building the box does not run the filter.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, platform::guarded(this, &Self::FiltroAtivosClick));
        layout->addWidget(box);
        return box;
    };
    cbAtivos = filtro("cbAtivos");
    cbInativos = filtro("cbInativos");
    // Taking the grid's own index puts the panel right above it, below the search panel.
    clientLayout()->insertWidget(clientLayout()->indexOf(DBGrid1), Panel_Selecao);

    // The ticks reach the statement as parameters, so the search and the order stay as they are.
    Query.beforeOpen = [this](db::Query& query) {
        // A statement without a flag column has neither parameter, so a null result just leaves
        // the tick unused. A ticked box binds 1, an unticked one 0.
        if (db::Param* ativos = query.params().find(kAtivos))
            ativos->setAsInteger(cbAtivos->isChecked());
        if (db::Param* inativos = query.params().find(kInativos))
            inativos->setAsInteger(cbInativos->isChecked());
    };
    TF_PesquisaGlobal5Report::retranslate();
}

void TF_PesquisaGlobal5Report::retranslate()
{
    TF_PesquisaGlobal5::retranslate();
    b_SelecionarTodos->setText(Framework::tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(Framework::tr("Desmarcar Todos"));
    b_InverterSelecao->setText(Framework::tr("Inverter Seleção"));
    cbAtivos->setText(Framework::tr("Ativos"));
    cbInativos->setText(Framework::tr("Inativos"));
}

QStringList TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    ResultField = p.ResultField;
    // Trimmed as in comFiltroDeAtivos, so a name of blanks counts as none in both places and the
    // boxes show only when the statement has the condition.
    const bool filtraAtivos = !p.nomeCampoAtivo.trimmed().isEmpty();
    DBGrid1->setMultiSelect(p.utilizaMultiplasSelecao);
    for (QWidget* selecao : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        selecao->setVisible(p.utilizaMultiplasSelecao);
    cbAtivos->setVisible(filtraAtivos);
    cbInativos->setVisible(filtraAtivos);
    Panel_Selecao->setVisible(p.utilizaMultiplasSelecao || filtraAtivos);
    preparaPesquisa5(comFiltroDeAtivos(p.Sql.split(QLatin1Char('\n'))), p.DefaultField, p.DefaultOperator, p.Style,
                     QString());

    const FechaConsulta fecha{Query};
    if (!escolheLinha())
        return {};
    // With multiple selection the selected rows count, not the current one; if none is selected
    // the result is empty, just as after a cancel.
    const QList<int> linhas = p.utilizaMultiplasSelecao ? DBGrid1->selectedRows() : QList<int>{Query.currentRow()};
    QStringList escolhidos;
    // ResultField counts from 1 and valueAt from 0: a ResultField of 3 reads column 2.
    for (int linha : linhas)
        escolhidos << db::valueToText(Query.valueAt(linha, ResultField - 1));
    return escolhidos;
}

QStringList TF_PesquisaGlobal5Report::comFiltroDeAtivos(const QStringList& sql) const
{
    const QString campo = parametrosPesquisa.nomeCampoAtivo.trimmed();
    if (campo.isEmpty())
        return sql;
    // Standard SQL takes a quoted name letter by letter, so nomeCampoAtivo must have the letter
    // case of the column that the inner statement returns.
    const QString coluna = QLatin1Char('"') + campo + QLatin1Char('"');
    // With only cbInativos ticked the parameters are 0 and 1, and rows flagged 0 or NULL pass;
    // with both ticked every row passes, with neither none does. COALESCE is needed because NULL
    // <> 1 is not true in SQL. The closing parenthesis has its own line, so a line comment ending
    // the caller's statement cannot swallow it.
    return QStringList{QStringLiteral("SELECT * FROM (")} + sql
           + QStringList{QStringLiteral(") ATIVOS"),
                         QStringLiteral("WHERE (:%1 = 1 AND %3 = 1) OR (:%2 = 1 AND COALESCE(%3, 0) <> 1)")
                             .arg(kAtivos, kInativos, coluna)};
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() { DBGrid1->view()->selectAll(); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() { DBGrid1->view()->clearSelection(); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    QAbstractItemModel* model = DBGrid1->view()->model();
    // An empty model has no corner cells from which to build the range below.
    if (model->rowCount() == 0 || model->columnCount() == 0)
        return;
    const QItemSelection todas(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    // Toggle flips each row of the range: of three rows with the first selected, the second and
    // third end up selected.
    DBGrid1->view()->selectionModel()->select(todas, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void TF_PesquisaGlobal5Report::FiltroAtivosClick()
{
    // Before the first open there is nothing to refresh; the next open reads the ticks anyway.
    if (!Query.isActive())
        return;
    Query.close();
    Query.open();
}
