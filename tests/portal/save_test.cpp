// Saving on the portal: bad input, a closed participant, a borrowed token and a tampered form are
// refused with a message on the page and write nothing; a good save lands in the rows the map
// reads, logged as the supplier's.
#include "portal_fixture.h"

namespace portaltest {
namespace {

// Each test starts with a live token and the supplier's own item. campos builds a form that would
// be accepted, so a test spoils just the field it is about; recusa posts it and compares the
// stored state before and after.
class Save : public PortalTest {
protected:
    void SetUp() override
    {
        PortalTest::SetUp();
        token = tokenOf(linkDoModulo());
        item = itemProprio().toStdString();
    }

    // The fields of the own item with a price, and the terms.
    httplib::Params campos(const std::string& preco, const std::string& validade = "")
    {
        // Item fields carry the item's id as a suffix, the terms do not. The parameters are a
        // multimap, so emplacing a second "item" adds an item to the form instead of replacing the
        // first.
        return {{"acao", "salvar"},
                {"item", item},
                {"valor_unitario_" + item, preco},
                {"quantidade_compra_" + item, "10"},
                {"tipo_imposto_" + item, "P"},
                {"prazo_entrega", "5"},
                {"data_validade", validade}};
    }

    // Posts and expects a refusal that shows the message and writes nothing.
    void recusa(const std::string& alvo, const httplib::Params& enviados, int status, const QString& mensagem)
    {
        // The state is read before the post, so the comparison also holds in a test that changed
        // rows itself beforehand.
        const QString antes = estadoGravado();
        const auto resposta = posta(alvo, enviados);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->status, status) << mensagem.toStdString();
        // The message may be just the beginning of the text shown: some callers leave out the
        // closing "Nada foi gravado."
        EXPECT_TRUE(QString::fromStdString(resposta->body).contains(mensagem)) << resposta->body;
        EXPECT_EQ(estadoGravado(), antes) << mensagem.toStdString();
    }

    std::string token;
    std::string item;
};

struct Entrada {
    const char* preco;
    const char* validade;
    const char* mensagem;
};

TEST_F(Save, BadInputShowsItsMessageKeepsWhatWasTypedAndWritesNothing)
{
    // Each row has one fault: 1,123456 has six decimals, one more than allowed, and 31/02/2030 is
    // well formed but names no real day. In the two date rows the price is good.
    for (const Entrada& e : {Entrada{"doze", "", "Preço unitário: informe um número (por exemplo 12,50). Nada foi gravado."},
                             Entrada{"-5", "", "Preço unitário: não pode ser negativo."},
                             Entrada{"1,123456", "", "Preço unitário: no máximo 5 casas decimais."},
                             Entrada{"12,5", "01/01/2020", "A Data de Validade deve ser maior ou igual a data atual!"},
                             Entrada{"12,5", "31/02/2030", "Validade da proposta: data inválida (use dd/mm/aaaa)."}}) {
        recusa(token, campos(e.preco, e.validade), 422, QString::fromUtf8(e.mensagem));
        // The same input is posted again to look at the page itself. The price has to be in its
        // box in the date rows too, where another field is at fault.
        const auto pagina = posta(token, campos(e.preco, e.validade));
        EXPECT_TRUE(pagina && pagina->body.find("value=\"" + std::string(e.preco) + "\"") != std::string::npos)
            << "the typed value stays in its box: " << e.preco;
    }
}

struct Texto {
    const char* nome;
    const char* campo;  // "marca" (of the item) or "observacao_fornecedor"
    // A std::string and not a const char*, because one case holds a NUL byte, at which a C string
    // would end.
    std::string digitado;
    const char* mensagem;  // nullptr: saved as typed
};

// Repeats a whole text, since the fill constructor of std::string repeats a single byte and "ç"
// takes two: vezes("ç", 60) is 120 bytes.
std::string vezes(const char* texto, int n)
{
    std::string todo;
    for (int i = 0; i < n; ++i)
        todo += texto;
    return todo;
}

// Texts are measured as their columns measure them, in characters: a brand of 60 "ç" (120 bytes)
// fits its varchar(100). A text that is not UTF-8 is refused with a message, never stored.
TEST_F(Save, TextsAreCountedInCharactersAsTheirColumnsCountThem)
{
    const char* const invalido = "Marca: o texto contém caracteres inválidos. Nada foi gravado.";
    // The limits are tried on both sides: 100 and 101 for the brand, 4000 and 4001 for the note.
    // U+1D11E takes four bytes in UTF-8 and two units in a QString, so 100 of them pass only if
    // neither bytes nor QString units are counted. \xC3 opens a two-byte sequence that "(" cannot
    // continue. The explicit length 10 keeps the NUL: 5 + 1 + 4.
    const Texto casos[] = {
        {"60 ç", "marca", vezes("ç", 60), nullptr},
        {"100 ç", "marca", vezes("ç", 100), nullptr},
        {"100 four-byte characters", "marca", vezes("\U0001D11E", 100), nullptr},
        {"101 ç", "marca", vezes("ç", 101), "Marca: no máximo 100 caracteres. Nada foi gravado."},
        {"a note of 4000 ç", "observacao_fornecedor", vezes("ç", 4000), nullptr},
        {"a note of 4001 ç", "observacao_fornecedor", vezes("ç", 4001), "Observações: no máximo 4000 caracteres. Nada foi gravado."},
        {"a byte that is not UTF-8", "marca", "Marca \xC3(", invalido},
        {"a NUL in the note", "observacao_fornecedor", std::string("linha\0nula", 10),
         "Observações: o texto contém caracteres inválidos. Nada foi gravado."},
    };
    for (const Texto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The brand belongs to the item, so its field name ends in the item's id and it is read
        // back from the item's row; the note belongs to the participant and has a fixed name.
        const bool daMarca = std::string(c.campo) == "marca";
        httplib::Params enviados = campos("12,5");
        enviados.emplace(daMarca ? "marca_" + item : c.campo, c.digitado);
        if (c.mensagem) {
            recusa(token, enviados, 422, QString::fromUtf8(c.mensagem));
            continue;
        }
        const auto resposta = posta(token, enviados);
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->status, 303) << resposta->body;
        const QString gravado = daMarca ? scalar(QStringLiteral("select marca from kolmo_mat.cotacao_compra_material"
                                                                " where id_cotacao_compra_material = %1").arg(QString::fromStdString(item))).toString()
                                        : scalar("select observacao_fornecedor from kolmo_mat.cotacao_compra_fornecedor"
                                                 " where id_cotacao_compra_fornecedor = " + participante).toString();
        // Compared byte for byte, so a text cut short or converted on its way to the column fails
        // here.
        EXPECT_EQ(gravado.toStdString(), c.digitado);
    }
    // The refused page shows what was typed, made valid UTF-8.
    httplib::Params enviados = campos("12,5");
    enviados.emplace("marca_" + item, "Marca \xC3(");
    const auto pagina = posta(token, enviados);
    ASSERT_TRUE(pagina);
    // The stray \xC3 is shown as U+FFFD, while the "(" after it survives.
    EXPECT_NE(pagina->body.find("value=\"Marca \uFFFD(\""), std::string::npos);
    // Decoding replaces invalid sequences, so the round trip gives the same bytes only if the
    // entire page is valid UTF-8.
    EXPECT_TRUE(QString::fromStdString(pagina->body).toUtf8() == QByteArray::fromStdString(pagina->body));
}

TEST_F(Save, AGoodSaveWritesTheItemAndItsTotalLoggedAsTheSupplier)
{
    const auto resposta = posta(token, campos("12,34"));
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->status, 303);
    // campos sends a quantity of 10, so 12,34 gives 123.40, which the total's column shows with
    // eight decimals. The comma typed has become a decimal point.
    EXPECT_EQ(scalar(QStringLiteral("select CAST(valor_unitario AS text) || ' ' || CAST(valor_total AS text) from kolmo_mat.cotacao_compra_material"
                                    " where id_cotacao_compra_material = %1").arg(QString::fromStdString(item))).toString(),
              QString("12.34 123.40000000"));
    // The distinct users are joined, so a second user in the item's price log would show up in the
    // text, and a log without rows would give an empty one.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(distinct usuario, ',') from kolmo_mat.cotacao_compra_material_log"
                                    " where id_cotacao_compra_material = %1 and nome_campo = 'VALOR_UNITARIO'")
                         .arg(QString::fromStdString(item))).toString(),
              QString("KOLMO_WEB"));
}

TEST_F(Save, AClosedParticipantTakesNoChanges)
{
    // Closed only after SetUp obtained the token, so the link is already in the supplier's hands
    // when the save is refused.
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 1 where id_cotacao_compra_fornecedor = " + participante);
    recusa(token, campos("12,5"), 422, "Esta cotação foi encerrada pelo comprador e não pode mais ser alterada.");
}

TEST_F(Save, AFormWithAnotherParticipantsItemIsRefused)
{
    const std::string alheio = itemDeOutro().toStdString();
    // The other participant is opened, so that the refusal can only come from whose item it is and
    // not from a closed quotation.
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = " + outroParticipante);
    httplib::Params enviados = campos("12,5");
    // The own item stays in the form with a good price: one foreign item is enough to refuse the
    // form as a whole.
    enviados.emplace("item", alheio);
    enviados.emplace("valor_unitario_" + alheio, "0,01");
    recusa(token, enviados, 422, "O item informado não pertence a esta cotação. Nada foi gravado.");
}

TEST_F(Save, ASecondSuppliersTokenCannotWriteTheFirstSuppliersPage)
{
    exec("update kolmo_mat.cotacao_compra_fornecedor set encerrada = 0 where id_cotacao_compra_fornecedor = " + outroParticipante);
    const std::string outroToken = tokenDoPortal(outroParticipante);
    // The first supplier's fields under the second supplier's token (with its own form key)...
    recusa(outroToken, campos("0,01"), 422, "O item informado não pertence a esta cotação.");
    // ... and the first supplier's form, with its form key, sent to the second supplier's address.
    const auto pagina = cliente().Get(("/cotacao/" + token).c_str());
    ASSERT_TRUE(pagina);
    // 19 is the length of the text searched for, so inicio is the first character of the key,
    // which runs up to the next quote.
    const auto inicio = pagina->body.find("name=\"csrf\" value=\"") + 19;
    httplib::Params alheio = campos("0,01");
    alheio.emplace("csrf", pagina->body.substr(inicio, pagina->body.find('"', inicio) - inicio));
    const QString antes = estadoGravado();
    // Posted directly and not through posta, so that the form carries the key taken from the first
    // supplier's page. The answer is 403, for the key, and not the 422 given for a foreign item.
    const auto resposta = cliente().Post(("/cotacao/" + outroToken).c_str(), alheio);
    ASSERT_TRUE(resposta);
    EXPECT_EQ(resposta->status, 403);
    EXPECT_EQ(estadoGravado(), antes);
}

TEST_F(Save, AFormFromAnotherSiteIsRefused)
{
    const QString antes = estadoGravado();
    httplib::Headers origem = {{"Origin", "https://atacante.example"}};
    auto client = cliente();
    const auto pagina = client.Get(("/cotacao/" + token).c_str());
    ASSERT_TRUE(pagina);
    const auto inicio = pagina->body.find("name=\"csrf\" value=\"") + 19;
    httplib::Params enviados = campos("0,01");
    enviados.emplace("csrf", pagina->body.substr(inicio, pagina->body.find('"', inicio) - inicio));
    // The same fields without a key, and without a foreign origin, so that each of the two posts
    // has a single reason to be refused.
    const auto semChave = client.Post(("/cotacao/" + token).c_str(), campos("0,01"));
    ASSERT_TRUE(semChave);
    EXPECT_EQ(semChave->status, 403) << "no form key";
    // Here the key is the page's own and valid; only the Origin header differs from a good post.
    const auto deFora = client.Post(("/cotacao/" + token).c_str(), origem, enviados);
    ASSERT_TRUE(deFora);
    EXPECT_EQ(deFora->status, 403) << "another site's origin";
    EXPECT_EQ(estadoGravado(), antes);
}

}  // namespace
}  // namespace portaltest
