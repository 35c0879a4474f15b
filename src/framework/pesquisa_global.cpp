/*
 * Runs a caller's statement as a pick list with an optional text search. Open empties Results,
 * shows the dialog and copies the whole accepted row before the query closes, so GetResults can
 * answer afterwards. FormShow opens the query at each show, and each search closes it, binds the
 * pattern again and reopens it.
 */
#include "pesquisa_global.h"

#include "ordena_por_titulo.h"
#include "pesquisa_like.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/wait_cursor.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : PesquisaDialog(parent)
{
    B_Pesquisa = novoBotaoPesquisa();
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    const auto modo = [this](const char* name) {
        auto* radio = new QRadioButton(Panel1);
        radio->setObjectName(QLatin1String(name));
        return radio;
    };
    RadioButton1 = modo("RadioButton1");
    RadioButton2 = modo("RadioButton2");
    RadioButton3 = modo("RadioButton3");
    // Radio buttons with the same parent are exclusive in Qt, so one mode is checked from here on
    // and the other two need no reset.
    RadioButton1->setChecked(true);
    arrumaPainel({B_Pesquisa, Word_Search, Label1, RadioButton1, RadioButton2, RadioButton3});

    Pesquisar2 = addEnterAction(Panel1, QStringLiteral("Pesquisar2"), QString());
    connect(B_Pesquisa, &QPushButton::clicked, this, platform::guarded(this, &TF_PesquisaGlobal::B_PesquisaClick));
    connect(Pesquisar2, &QAction::triggered, this, platform::guarded(this, &TF_PesquisaGlobal::Pesquisar2Click));
    setBotaoPesquisa(B_Pesquisa);
    TF_PesquisaGlobal::retranslate();
}

void TF_PesquisaGlobal::retranslate()
{
    PesquisaDialog::retranslate();
    Label1->setText(Framework::tr("Modo de Pesquisa:"));
    RadioButton1->setText(Framework::tr("Conteúdo"));
    RadioButton1->setToolTip(Framework::tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2->setText(Framework::tr("Iniciado por"));
    RadioButton2->setToolTip(Framework::tr("Considera o início do campo para executar a pesquisa"));
    RadioButton3->setText(Framework::tr("Finalizado por"));
    RadioButton3->setToolTip(Framework::tr("Considera o final do campo para executar a pesquisa"));
    Pesquisar2->setText(Framework::tr("&Localizar"));
}

QVariant TF_PesquisaGlobal::Open()
{
    // Emptied before the dialog runs, so that after a cancel GetResults does not answer with the
    // row of an earlier Open.
    Results.clear();
    const FechaConsulta fecha{Query};
    if (!escolheLinha())
        return {};
    for (int i = 0; i < Query.fieldCount(); ++i)
        Results.append(Query.field(i).value());
    return valorDaColuna(ResultField);
}

// QList::value gives a null QVariant outside the list, so an Index of 0 or one past the last
// column is harmless.
QVariant TF_PesquisaGlobal::GetResults(int Index) const { return Results.value(Index - 1); }

void TF_PesquisaGlobal::FormShow()
{
    // Without a search panel there is nothing to search, so F3 is switched off along with it.
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    Query.close();
    if (WordSearch) {
        Word_Search->setFocus();
        // The parameter is bound only when WordSearch is set, and before the open that uses it.
        // The text was cleared above, but the search mode stays as the user last left it.
        defineWordSearch();
    }
    Query.open();
}

void TF_PesquisaGlobal::defineWordSearch()
{
    // Typing " abc " searches for "ABC". RadioButton1 needs no test below, as the last branch
    // covers it.
    const QString texto = Word_Search->text().toUpper().trimmed();
    const PosicaoLike posicao = RadioButton2->isChecked()   ? PosicaoLike::Iniciado
                                : RadioButton3->isChecked() ? PosicaoLike::Finalizado
                                                            : PosicaoLike::Contendo;
    Query.paramByName(QStringLiteral("WordSearch")).setAsString(padraoLike(texto, posicao));
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    platform::WaitCursor wait;
    Query.close();
    defineWordSearch();
    Query.open();
}

void TF_PesquisaGlobal::Pesquisar2Click()
{
    // click() returns after the search has run, so the focus reaches the grid with the new rows in
    // place, and a second Enter there means OK.
    B_Pesquisa->click();
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column) { OrdenaPorTitulo(*DBGrid1, column); }
