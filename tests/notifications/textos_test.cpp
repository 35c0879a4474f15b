// The texts of a notification: the address check, the refusals before anything is queued, the
// placeholders and the attachment sizes.
#include "notifications/notify.h"
#include "notifications/substituicao_tags.h"
#include "notifications/tamanho_arquivo.h"
#include "notifications/validacao_email.h"
#include "scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::MessageIcon;

// An e-mail to entity 10 that passes every check but the one a case changes.
TNotificacoes completa()
{
    TNotificacoes n;
    // The key and the name come back in the expected refusals as "10 - ALFA PARAFUSOS LTDA", so
    // changing either one here breaks the texts compared below.
    n.chave = QStringLiteral("10");
    n.nome = QStringLiteral("ALFA PARAFUSOS LTDA");
    n.remetente = QStringLiteral("compras@kolmo.com.br");
    n.destinatario = QStringLiteral("vendas@alfa.com.br");
    n.assunto = QStringLiteral("Cotação");
    n.mensagem = QStringLiteral("Segue a cotação.");
    return n;
}

// The address is raw UTF-8 and may hold a list separated by semicolons; the reason is printed only
// when the expectation fails.
struct Endereco {
    const char* destinatario;
    bool valido;
    const char* porque;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be shown as raw bytes instead of its address.
void PrintTo(const Endereco& e, std::ostream* out) { *out << e.destinatario; }

class AddressCheck : public ::testing::TestWithParam<Endereco> {};

TEST_P(AddressCheck, OnlyWellFormedAddressesPass)
{
    testsupport::ScriptedDialogs dialogs;
    TF_Notify dialogo;
    TNotificacoes n = completa();
    n.destinatario = QString::fromUtf8(GetParam().destinatario);
    // Only a refused address announces a warning, and it does so before the check runs, since the
    // check itself shows the message.
    if (!GetParam().valido)
        dialogs.expectMessage(QStringLiteral("Email Inválido para a Entidade: 10 - ALFA PARAFUSOS LTDA!"), MessageIcon::Warning);
    EXPECT_EQ(dialogo.validarListaDeEmail({n}), GetParam().valido) << GetParam().porque;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressCheck,
    ::testing::Values(Endereco{"a@bc.def", true, "8 characters"}, Endereco{"a@bc.de", false, "7 characters, well formed"},
                      Endereco{"ab@cd.efg", true, "9 characters, one @, a dot in the domain"},
                      Endereco{"ab@.cd.efg", false, "a dot right after the @"}, Endereco{"ab.@cd.efg", false, "a dot right before the @"},
                      Endereco{"ab@cd@ef.gh", false, "a second @"}, Endereco{"abcdefgh@ij", false, "no dot"},
                      Endereco{".ab@cd.efg", false, "a dot first"}, Endereco{"ab@cd.efg.", false, "a dot last"},
                      Endereco{"@abcd.efgh", false, "an @ first"}, Endereco{"abcd.efgh@", false, "an @ last"},
                      Endereco{"açucar@doce.com", false, "a ç"}, Endereco{"joao@doce.com.ç", false, "a ç last"},
                      Endereco{"ab#cd@ef.gh", false, "a sign"}, Endereco{"ab˜cd@ef.gh", false, "a small tilde"},
                      Endereco{"vendas@alfa.com.br;compras@beta.com.br", true, "two valid addresses"},
                      Endereco{"vendas@alfa.com.br;", false, "a trailing ; leaves an empty address"}));

// Each case leaves every check after the one it names unmet too: the first one in order speaks.
TEST(NotificationRefusals, EmptinessIsRefusedMessageFirstThenSenderSubjectAndRecipients)
{
    struct Caso {
        std::function<void(TNotificacoes&)> esvazia;
        const char* recusa;
    };
    // The first message is blank space and a line break, not an empty text: that too must count as
    // no message. Each following case repairs the field the previous one was refused for, which
    // moves the refusal one check further.
    const Caso casos[] = {
        {[](TNotificacoes& n) { n.mensagem = " \n "; n.remetente.clear(); n.assunto.clear(); n.destinatario.clear(); },
         "É Necessário Informar uma Mensagem para a Entidade: 10 - ALFA PARAFUSOS LTDA!"},
        {[](TNotificacoes& n) { n.remetente.clear(); n.assunto.clear(); n.destinatario.clear(); },
         "É Necessário Informar o Remetente para a Entidade: 10 - ALFA PARAFUSOS LTDA!"},
        {[](TNotificacoes& n) { n.assunto.clear(); n.destinatario.clear(); },
         "É Necessário Informar o Assunto para a Entidade: 10 - ALFA PARAFUSOS LTDA!"},
        {[](TNotificacoes& n) { n.destinatario.clear(); }, "É Necessário informar o Email para a Entidade: 10 - ALFA PARAFUSOS LTDA!"},
    };
    testsupport::ScriptedDialogs dialogs;
    TF_Notify dialogo;
    for (const Caso& caso : casos) {
        TNotificacoes n = completa();
        caso.esvazia(n);
        dialogs.expectMessage(QString::fromUtf8(caso.recusa), MessageIcon::Warning);
        // The complete notification goes first, so the check has to get past a good entry and
        // still refuse the whole list because of the second.
        EXPECT_FALSE(dialogo.validarListaDeEmail({completa(), n})) << caso.recusa;
    }
}

TEST(Placeholders, AreReplacedIgnoringLetterCaseAndTheFirstTagOfAPlaceholderWins)
{
    // The number is given as a double to show that it gets a decimal comma, and the null value
    // must become an empty text rather than leave its placeholder standing.
    const QList<TTag> tags = {{QStringLiteral("<NUMERO_PROCESSO>"), QStringLiteral("2026/7")},
                              {QStringLiteral("<valor>"), 1234.5},
                              {QStringLiteral("<NUMERO_PROCESSO>"), QStringLiteral("outro")},
                              {QStringLiteral("<VAZIO>"), QVariant()}};
    // No tag is named <OUTRO>, so that placeholder has to stay in the text untouched.
    EXPECT_EQ(SubstituiVariavelMensagem(tags, QStringLiteral("Processo <numero_processo> (<Numero_Processo>), <VALOR>, [<vazio>], <OUTRO>")),
              QString("Processo 2026/7 (2026/7), 1234,5, [], <OUTRO>"));
}

TEST(AttachmentSizes, ShowTheUnitThatFitsForTheWholeSize)
{
    // A unit changes only above 1024 of the one before: 1024 stays in bytes, while 1025 / 1024 =
    // 1.001 shows as "1 Kb". The last two sizes do not fit in 32 bits: cut to that width,
    // 4294967808 would become 512 and show as bytes.
    const std::pair<qint64, const char*> casos[] = {
        {0, "0 bytes"},           {1024, "1024 bytes"},        {1025, "1 Kb"},
        {1536, "1,5 Kb"},         {1048576, "1024 Kb"},        {1048577, "1 Mb"},
        {1073741824, "1024 Mb"},  {1073741825, "1 Gb"},        {4294967808LL, "4 Gb"},
        {5368709120LL, "5 Gb"},
    };
    for (const auto& [bytes, texto] : casos)
        EXPECT_EQ(tamanhoFormatado(bytes), QString(texto)) << bytes;
}

TEST(AttachmentSizes, AFileGivesItsBytesAndAMissingOneMinusOne)
{
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("a.bin")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1536, 'x'));
    // Closing flushes the buffered bytes to disk; the size is then read by file name, apart from
    // this object.
    f.close();
    EXPECT_EQ(TamanhoArquivoBytes(f.fileName()), 1536);
    EXPECT_EQ(getTamanhoArquivoFormatado(f.fileName()), QString("1,5 Kb"));
    // Minus one keeps a missing file distinct from an empty one, whose size is 0.
    EXPECT_EQ(TamanhoArquivoBytes(pasta.filePath(QStringLiteral("nada.bin"))), -1);
}

}  // namespace
