/*
 * Adapts the free-search dialog to callers that hold a statement as text or as a query with bound
 * parameters. Both ways end in Open, which notes the result column, prepares the search and lets
 * escolhe show the dialog and close the query.
 */
#include "pesquisa_global2.h"

#include "platform/db/query.h"
#include "platform/gui/action_guard.h"
#include "translation.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Must point to a dialog before PesquisaComParametros runs, which uses it without a check.
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// DefaultOperator counts in this order: 1 is Contendo, 4 is Igual.
TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : PesquisaLivre({Operador::Contendo, Operador::Iniciado, Operador::Finalizado, Operador::Igual, Operador::Menor,
                     Operador::MenorOuIgual, Operador::Maior, Operador::MaiorOuIgual, Operador::Diferente},
                    parent)
{
    B_Pesquisa = novoBotaoPesquisa();
    arrumaPainel({B_Pesquisa, ComboBox1, ComboBox2, Word_Search, RadioMinuscula, RadioMaiuscula, RadioIdentico});
    connect(B_Pesquisa, &QPushButton::clicked, this, platform::guarded(this, &TF_PesquisaGlobal2::B_PesquisaClick));
    Localizar1 = setBotaoLocalizar(B_Pesquisa, Panel1, QStringLiteral("Localizar1"), QString());
    TF_PesquisaGlobal2::retranslate();
}

void TF_PesquisaGlobal2::retranslate()
{
    PesquisaLivre::retranslate();
    Localizar1->setText(Framework::tr("&Localizar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style)
{
    // The parameter hides the member of the same name, so this-> is what makes the value reach
    // escolhe.
    this->ResultField = ResultField;
    preparaPesquisa(SQL.split(QLatin1Char('\n')), DefaultField, DefaultOperator, Style, QString());
    return escolhe();
}

void TF_PesquisaGlobal2::FormShow()
{
    if (!Panel1->isHidden())
        Word_Search->setFocus();
}

QVariant PesquisaComParametros(db::Query& consulta, int ResultField, int DefaultField, int DefaultOperator)
{
    db::Query& pesquisa = F_PesquisaGlobal2->Query;
    // The statement goes in before the values, which are then matched to its parameters by name.
    // Open receives the same lines joined by newlines and splits them again.
    pesquisa.setSql(consulta.sql());
    for (const db::Param& parametro : consulta.params())
        pesquisa.paramByName(parametro.name()).assign(parametro);
    return F_PesquisaGlobal2->Open(consulta.sql().join(QLatin1Char('\n')), ResultField, DefaultField, DefaultOperator, pgWordSearch);
}
