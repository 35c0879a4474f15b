// The windows the module creates when it loads (the lookups and the error form) exist before the
// host chooses the language: they show the language chosen afterwards, and follow every change.
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "module/erro.h"
#include "platform/gui/language_dispatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The texts of each window in Portuguese, Spanish and English.
struct Textos {
    const char* janela;
    // Reads the widgets at call time, so one function serves all three languages. Its texts must
    // come in the same order as the lists below, which are compared with it whole.
    std::function<QStringList()> le;
    QStringList portugues, espanhol, ingles;
};

class WindowsCreatedAtLoad : public ::testing::Test {
protected:
    // Returns to language 1, Portuguese, even after a failed expectation, so the choice does not
    // carry over into a later test. dispatcher_ still exists here, as fixture members are
    // destroyed after TearDown.
    void TearDown() override { muda(1); }
    void muda(int idioma)
    {
        dispatcher_.setActiveLanguage(idioma);
        // No event loop runs in the test, so LanguageChange events waiting in the queue are
        // delivered by hand; the null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    platform::LanguageDispatcher dispatcher_;
};

TEST_F(WindowsCreatedAtLoad, ShowTheLanguageChosenAfterThemAndFollowEveryChange)
{
    // Built before the first call of muda, so their texts can reach the expected language just by
    // reacting to the change. The functions in casos hold references to these windows, which must
    // therefore outlive them.
    TF_PesquisaGlobal pesquisa1;
    TF_PesquisaGlobal2 pesquisa2;
    TF_PesquisaGlobal5 pesquisa5;
    TF_PesquisaGlobal5Report pesquisa5Report;
    TF_Erro erro;
    // Some texts are the same in Portuguese and Spanish, such as Finalizado or Iniciado; each row
    // also has texts that differ, so a window that missed the change fails.
    const Textos casos[] = {
        {"TF_PesquisaGlobal",
         [&] {
             return QStringList{pesquisa1.windowTitle(), pesquisa1.B_OK->text(), pesquisa1.B_Cancela->text(), pesquisa1.B_Pesquisa->text(),
                                pesquisa1.Label1->text(), pesquisa1.RadioButton1->text(), pesquisa1.Pesquisar2->text()};
         },
         {"Pesquisa ", "&OK", "&Cancela", "&Pesquisar", "Modo de Pesquisa:", "Conteúdo", "&Localizar"},
         {"Búsqueda ", "&OK", "&Cancela", "&Buscar", "Modo de Búsqueda:", "Contenido", "En&contrar"},
         {"Search ", "&OK", "&Cancel", "&Search", "Search Mode:", "Content", "&Find"}},
        {"TF_PesquisaGlobal2",
         [&] {
             return QStringList{pesquisa2.windowTitle(), pesquisa2.ComboBox2->itemText(0), pesquisa2.ComboBox2->itemText(2),
                                pesquisa2.RadioMaiuscula->text(), pesquisa2.Localizar1->text()};
         },
         {"Pesquisa ", "Contendo", "Finalizado", "&Maiúsculas", "&Localizar"},
         {"Búsqueda ", "Conteniendo", "Finalizado", "&Mayúsculas", "En&contrar"},
         {"Search ", "Containing", "Ends with", "&Upper case", "&Find"}},
        {"TF_PesquisaGlobal5",
         [&] { return QStringList{pesquisa5.B_Localiza->text(), pesquisa5.ComboBox2->itemText(0), pesquisa5.Pesquisar1->text()}; },
         {"&Localizar", "Iniciado", "&Localizar"},
         {"En&contrar", "Iniciado", "En&contrar"},
         {"&Find", "Starts with", "&Find"}},
        {"TF_PesquisaGlobal5Report",
         [&] { return QStringList{pesquisa5Report.b_SelecionarTodos->text(), pesquisa5Report.cbAtivos->text()}; },
         {"Selecionar Todos", "Ativos"},
         {"Seleccionar Todos", "Activos"},
         {"Select All", "Active"}},
        {"TF_Erro",
         [&] { return QStringList{erro.windowTitle(), erro.SpeedButton1->text(), erro.Fechar1->text(), erro.Copiarinformaestcnicas1->text()}; },
         {"Mensagem", "&OK", "Fechar", "Copiar informações técnicas"},
         {"Mensaje", "&OK", "Cerrar", "Copiar información técnica"},
         {"Message", "&OK", "Close", "Copy technical information"}},
    };
    // Portuguese comes last, so its round proves a way back from English and not the texts left
    // from construction. The second half of the pair is a pointer to member: with 3,
    // caso.*esperado is caso.ingles.
    for (const auto& [idioma, esperado] : {std::pair{2, &Textos::espanhol}, {3, &Textos::ingles}, {1, &Textos::portugues}}) {
        muda(idioma);
        for (const Textos& caso : casos)
            EXPECT_EQ(caso.le(), caso.*esperado) << caso.janela << " in language " << idioma;
    }
}

}  // namespace
