// The Spanish and English texts: every marked text has both, the texts the screens are given
// come out of the module's translator as given, and the process list speaks Portuguese in
// English.
#include "translation_file.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/gui/language_dispatcher.h"
#include "qt_printers.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The values are the language numbers handed to setActiveLanguage(); the last test of this file
// also uses 1, for Portuguese.
enum Idioma { Espanhol = 2, Ingles = 3 };

// Serves twice: as the language part of the .ts file name and as the suffix of the test instance's
// name.
QString sufixo(Idioma idioma) { return idioma == Espanhol ? QStringLiteral("es") : QStringLiteral("en"); }

// The detail forms' "&Grava" and "&Modifica" have no translation in any language.
bool semTraducao(const TranslatedText& text)
{
    // Source and context must both match, so the same words in another context still need a
    // translation.
    return text.context == QLatin1String("Framework")
           && (text.source == QLatin1String("&Grava") || text.source == QLatin1String("&Modifica"));
}

// The process list has no English texts of its own: its English is the Portuguese, written out
// (an empty one would let the translator take the map's English of the same words).
bool portuguesNoIdioma(const TranslatedText& text, Idioma idioma)
{
    // The disambiguation limits this to the list's own messages: another text of the "Cotacao"
    // context may differ from its Portuguese.
    return idioma == Ingles && text.context == QLatin1String("Cotacao")
           && text.disambiguation == QLatin1String("TF_CotacaoCompra");
}

// The parameter picks the file to read, so each test below runs once for Spanish and once for
// English.
class TranslationFile : public ::testing::TestWithParam<Idioma> {};

TEST_P(TranslationFile, HasATranslationForEveryMarkedText)
{
    // Gathered first and checked once, so that a failure names each missing text and not just the
    // first.
    QStringList faltam;
    for (const TranslatedText& text : readTranslationFile(sufixo(GetParam())))
        if (!text.finished && !semTraducao(text))
            faltam << text.describe();
    EXPECT_TRUE(faltam.isEmpty()) << faltam.size() << " texts without a translation:\n"
                                  << faltam.join(QLatin1Char('\n')).toStdString();
}

// Covers what the test above lets pass: a text excused from having a translation must really have
// none, and the process list's English must repeat its source.
TEST_P(TranslationFile, KeepsThePortugueseWhereTheScreensHaveNoTranslation)
{
    QStringList errados;
    for (const TranslatedText& text : readTranslationFile(sufixo(GetParam()))) {
        // In English, "&Novo" of the process list translated as "&New" is an error, while in
        // Spanish the second half never applies. A "&Grava" of "Framework" is an error in both
        // languages as soon as its translation is not empty.
        const bool errado = (semTraducao(text) && !text.translation.isEmpty())
                            || (portuguesNoIdioma(text, GetParam()) && text.translation != text.source);
        if (errado)
            errados << text.describe() + QStringLiteral(" -> ") + text.translation;
    }
    EXPECT_TRUE(errados.isEmpty()) << errados.join(QLatin1Char('\n')).toStdString();
}

// The generator turns the parameters into the suffixes es and en, which are easier to read in a
// test report than the default indexes.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, ::testing::Values(Espanhol, Ingles),
                         [](const auto& info) { return sufixo(info.param).toStdString(); });

// A text the screens are given in Spanish and English.
struct TextoDado {
    // Becomes the end of the test's name, so it takes only ASCII letters, digits and underscores
    // and must be unique within its instantiation.
    const char* name;
    const char* context;
    // Part of the lookup key, so it has to match the marked text to the character, with its "&"
    // and even the space that ends "Listagem ".
    const char* source;
    // Null when the message has no disambiguation.
    const char* disambiguation;
    // UTF-8, like the English below; the test decodes both with fromUtf8() before it compares
    // them.
    const char* spanish;
    const char* english;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TextoDado. It names the text in a failure where the raw bytes of the struct would otherwise be
// printed.
void PrintTo(const TextoDado& t, std::ostream* os) { *os << t.context << " / " << t.source; }

// Looks a text up through QCoreApplication::translate(), the way running code does, and not in the
// .ts file, so a text missing from the loaded translations shows here.
class GivenText : public ::testing::TestWithParam<TextoDado> {
protected:
    QString traduzido(Idioma idioma)
    {
        // Must come before translate(), which asks the translators installed at the moment of the
        // call.
        idioma_.setActiveLanguage(idioma);
        const TextoDado& t = GetParam();
        return QCoreApplication::translate(t.context, t.source, t.disambiguation);
    }

    // GoogleTest builds a new fixture for each test, so no test starts with the dispatcher of the
    // one before.
    platform::LanguageDispatcher idioma_;
};

// Both languages run in one test on the same dispatcher, so it also covers the switch from Spanish
// to English.
TEST_P(GivenText, ComesOutOfTheModulesTranslator)
{
    EXPECT_EQ(traduzido(Espanhol), QString::fromUtf8(GetParam().spanish));
    EXPECT_EQ(traduzido(Ingles), QString::fromUtf8(GetParam().english));
}

// The disambiguation takes part in the lookup: "&Novo" of "Framework" gives "&New" in English,
// while "&Novo" of "Cotacao" with this one gives "&Novo".
constexpr const char* kLista = "TF_CotacaoCompra";

// The expected texts keep the position of the "&", which sets the shortcut key: "&Localiza"
// becomes "En&contra" in Spanish, with C, and "&Sair" becomes "E&xit" in English, with X.
INSTANTIATE_TEST_SUITE_P(
    ListForms, GivenText,
    ::testing::Values(TextoDado{"Novo", "Framework", "&Novo", nullptr, "&Nuevo", "&New"},
                      TextoDado{"Altera", "Framework", "&Altera", nullptr, "&Edita", "&Edit"},
                      TextoDado{"Exclui", "Framework", "&Exclui", nullptr, "&Borra", "&Delete"},
                      TextoDado{"Localiza", "Framework", "&Localiza", nullptr, "En&contra", "&Find"},
                      TextoDado{"Filtro", "Framework", "&Filtro", nullptr, "&Filtro", "&Filter"},
                      TextoDado{"Imprime", "Framework", "&Imprime", nullptr, "&Imprime", "&Print"},
                      TextoDado{"Sair", "Framework", "&Sair", nullptr, "&Salir", "E&xit"},
                      TextoDado{"Listagem", "Framework", "Listagem ", nullptr, "Listado", "Report"}),
    [](const auto& info) { return std::string(info.param.name); });

// "&Grava" and "&Modifica" expect their own source in both languages, because translate() returns
// the source text when no translator has an entry for it.
INSTANTIATE_TEST_SUITE_P(
    DetailForms, GivenText,
    ::testing::Values(TextoDado{"Adiciona", "Framework", "&Adiciona", nullptr, "&Añade", "&Adds"},
                      TextoDado{"Grava", "Framework", "&Grava", nullptr, "&Grava", "&Grava"},
                      TextoDado{"Modifica", "Framework", "&Modifica", nullptr, "&Modifica", "&Modifica"},
                      TextoDado{"IDS_0", "Framework", "Deseja excluir registro?", nullptr, "Desea borrar el registro?",
                                "Do you delete record?"},
                      TextoDado{"IDS_1", "Framework", "Dados alterados. Deseja gravar o registro?", nullptr,
                                "Desea gravar el registro?", "Do you save record?"}),
    [](const auto& info) { return std::string(info.param.name); });

// The English column repeats the Portuguese source in each row, which is the rule
// portuguesNoIdioma() checks in the file; here it is checked in what the translator returns.
INSTANTIATE_TEST_SUITE_P(
    ProcessList, GivenText,
    ::testing::Values(TextoDado{"Caption", "Cotacao", "Compra de Suprimentos", kLista, "Compra de Suministros",
                                "Compra de Suprimentos"},
                      TextoDado{"Novo", "Cotacao", "&Novo", kLista, "&Nuevo", "&Novo"},
                      TextoDado{"Altera", "Cotacao", "&Altera", kLista, "&Edita", "&Altera"},
                      TextoDado{"Exclui", "Cotacao", "&Exclui", kLista, "&Borra", "&Exclui"},
                      TextoDado{"Filtro", "Cotacao", "&Filtro", kLista, "&Filtro", "&Filtro"},
                      TextoDado{"Imprime", "Cotacao", "&Imprime", kLista, "&Imprime", "&Imprime"},
                      TextoDado{"Sair", "Cotacao", "&Sair", kLista, "&Salir", "&Sair"},
                      TextoDado{"Permissoes", "Cotacao", "Permissões", kLista, "Permisos", "Permissões"},
                      TextoDado{"Localiza", "Cotacao", "&Localiza", kLista, "En&contra", "&Localiza"},
                      TextoDado{"Empresa", "Cotacao", "Empresa", kLista, "Empresa", "Empresa"},
                      TextoDado{"Periodo", "Cotacao", "Período", kLista, "Período", "Período"},
                      TextoDado{"Ano", "Cotacao", "Ano", kLista, "Año", "Ano"},
                      TextoDado{"Mes", "Cotacao", "Mês", kLista, "Mes", "Mês"},
                      TextoDado{"Processo", "Cotacao", "Processo", kLista, "Proceso", "Processo"},
                      TextoDado{"Descricao", "Cotacao", "Descrição", kLista, "Descripción", "Descrição"},
                      TextoDado{"Abertura", "Cotacao", "Abertura", kLista, "Apertura", "Abertura"},
                      TextoDado{"Usuario", "Cotacao", "Usuário", kLista, "Usuario", "Usuário"},
                      TextoDado{"Situacao", "Cotacao", "Situação", kLista, "Situación", "Situação"},
                      TextoDado{"OrdensCompra", "Cotacao", "Orden(s) Compra", kLista, "Órden(es) de Compra",
                                "Orden(s) Compra"}),
    [](const auto& info) { return std::string(info.param.name); });

// The %1 and %2 stay in the expected texts, since translate() does not fill them in. A translation
// that lost one would leave its argument with no place in the message. The currency text uses %1
// twice, and both must survive.
INSTANTIATE_TEST_SUITE_P(
    PlatformMessages, GivenText,
    ::testing::Values(TextoDado{"NumeroInvalido", "Plataforma", "Número inválido: \"%1\"", nullptr, "Número inválido: \"%1\"",
                                "Invalid number: \"%1\""},
                      TextoDado{"DataInvalida", "Plataforma", "'%1' não é uma data válida", nullptr, "'%1' no es una fecha válida",
                                "'%1' is not a valid date"},
                      TextoDado{"NaoEPlanilha", "Plataforma", "O arquivo não é uma planilha do Excel 97-2003 (.xls).", nullptr,
                                "El archivo no es una planilla de Excel 97-2003 (.xls).",
                                "The file is not an Excel 97-2003 spreadsheet (.xls)."},
                      TextoDado{"Corrompida", "Plataforma", "A planilha está corrompida: %1.", nullptr, "La planilla está dañada: %1.",
                                "The spreadsheet is damaged: %1."},
                      TextoDado{"TextoLongo", "Plataforma", "Texto longo demais para uma célula de planilha: %1 caracteres (o máximo é %2).",
                                nullptr, "Texto demasiado largo para una celda de planilla: %1 caracteres (el máximo es %2).",
                                "Text too long for a spreadsheet cell: %1 characters (at most %2)."},
                      TextoDado{"ErroDesconhecido", "Dialogos", "Erro desconhecido", nullptr, "Error desconocido", "Unknown error"},
                      TextoDado{"MoedaEstrangeira", "Creditos",
                                "Este título está em moeda estrangeira (%1) e a configuração do sistema não tem a primeira moeda "
                                "estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe %1 "
                                "como primeira moeda estrangeira e inclua o pagamento de novo.",
                                nullptr,
                                "Este título está en moneda extranjera (%1) y la configuración del sistema no tiene la primera moneda "
                                "extranjera: el pago mezclaría monedas. Pida al responsable de la configuración que informe %1 como "
                                "primera moneda extranjera e incluya el pago de nuevo.",
                                "This title is in a foreign currency (%1) and the system configuration has no first foreign currency: "
                                "the payment would mix currencies. Ask whoever keeps the configuration to set %1 as the first "
                                "foreign currency, then add the payment again."}),
    [](const auto& info) { return std::string(info.param.name); });

// A number the platform cannot read is refused in the language in use.
TEST(PlatformMessage, ANumberThatCannotBeReadIsRefusedInTheLanguageInUse)
{
    platform::LanguageDispatcher idioma;
    // English comes first and Portuguese after it, so the second case also shows that a message
    // already given in one language does not stick once the language changes.
    const std::pair<int, const char*> casos[] = {{3, "Invalid number: \"1,2,3\""}, {1, "Número inválido: \"1,2,3\""}};
    for (const auto& [language, mensagem] : casos) {
        idioma.setActiveLanguage(language);
        try {
            // The number is passed with a space on each side, yet the expected message quotes
            // "1,2,3" without them.
            platform::readNumber(QStringLiteral(" 1,2,3 "));
            // Reached only when nothing was thrown; without it a number that was wrongly accepted
            // would pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const platform::Error& e) {
            // The language number is added to the failure text because both cases run in one loop.
            EXPECT_EQ(e.message(), QString::fromUtf8(mensagem)) << language;
        }
    }
}

}  // namespace
