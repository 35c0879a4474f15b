/*
 * Puts the free search's button on the tool bar and ends the dialog at once when a search finds a
 * lone row. Open prepares the statement with preparaPesquisa5 and leaves showing, reading and
 * closing to escolhe. The report lookup derived from this class shares that preparation but reads
 * the picked rows itself.
 */
#include "pesquisa_global5.h"

#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

// DefaultOperator counts in this order, which differs from TF_PesquisaGlobal2: 1 is Iniciado here
// and Contendo is 3.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : PesquisaLivre({Operador::Iniciado, Operador::Finalizado, Operador::Contendo, Operador::Igual, Operador::Menor,
                     Operador::MenorOuIgual, Operador::Maior, Operador::MaiorOuIgual, Operador::Diferente},
                    parent)
{
    arrumaPainel({Word_Search, ComboBox1, ComboBox2, RadioMaiuscula, RadioMinuscula, RadioIdentico});
    Panel_ToolBar->addDivider();
    B_Localiza = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Localiza"), QString(), QString(), QStyle::SP_FileDialogContentsView);
    connect(B_Localiza, &QToolButton::clicked, this, platform::guarded(this, &TF_PesquisaGlobal5::B_LocalizaClick));
    Localizar1 = setBotaoLocalizar(B_Localiza, Word_Search, QStringLiteral("Localizar1"), QString());
    TF_PesquisaGlobal5::retranslate();
}

void TF_PesquisaGlobal5::retranslate()
{
    PesquisaLivre::retranslate();
    B_Localiza->setText(Framework::tr("&Localizar"));
    B_Localiza->setToolTip(Framework::tr("Localiza um registro"));
    // The base call has just set "&Pesquisar" on this action, so the new caption must come after
    // it.
    Pesquisar1->setText(Framework::tr("&Localizar"));
    Localizar1->setText(Framework::tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField)
{
    this->ResultField = ResultField;
    preparaPesquisa5(SQL.split(QLatin1Char('\n')), DefaultField, DefaultOperator, Style, OrderField);
    return escolhe();
}

void TF_PesquisaGlobal5::preparaPesquisa5(const QStringList& sql, int defaultField, int defaultOperator,
                                          pgStyle style, const QString& orderField)
{
    preparaPesquisa(sql, defaultField, defaultOperator, style, orderField);
    if (style != pgWordSearch)
        return;
    // Goes backwards because a removal shifts the later items down; counting up would skip the
    // item after each one removed.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (isRowid(ComboBox1->itemText(i)))
            ComboBox1->removeItem(i);
}

// A single row found is the pick.
void TF_PesquisaGlobal5::B_LocalizaClick()
{
    pesquisa();
    // No row or several leave the dialog open for another search.
    if (Query.recordCount() == 1)
        B_OK->click();
}

void TF_PesquisaGlobal5::FormShow()
{
    // Without the search panel the keys go to the grid, where Enter picks the current row.
    if (Panel1->isHidden()) {
        DBGrid1->setFocus();
        return;
    }
    Word_Search->setFocus();
    // Text still in the field is selected, so typing replaces it.
    Word_Search->selectAll();
}
