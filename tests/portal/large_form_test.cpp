// Forms as large as the page sends: a 2,000-material quotation with every box filled to its
// length is saved whole; a post over the portal's limit comes back as the page with what was
// typed and a message, and writes nothing.
#include "portal/portal_server.h"
#include "portal_fixture.h"

namespace portaltest {
namespace {

using LargeForm = PortalTest;

// Times counts copies, not bytes: 4000 copies of the euro sign make 12,000 bytes.
std::string repeated(const std::string& text, std::size_t times)
{
    std::string all;
    all.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

TEST_F(LargeForm, AQuotationOf2000MaterialsWithEveryBoxFilledToItsLengthIsSavedWhole)
{
    const int numero = criaProcessoGrande(1, 2000);
    const QString grande = scalar(QStringLiteral("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                                                 " join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                                                 " where c.ano_processo = 2026 and c.numero_processo = %1").arg(numero))
                               .toString();
    // The portal compares validity with the real clock while the demo's is frozen, so a date left
    // in place could make the link expired. The format W is the one the fixture gives its own web
    // participant.
    exec("update kolmo_mat.cotacao_compra_fornecedor set data_validade = null, formato_envio = 'W'"
         " where id_cotacao_compra_fornecedor = " + grande);
    const QStringList itens = scalar("select string_agg(CAST(id_cotacao_compra_material AS text), ',')"
                                     "  from kolmo_mat.cotacao_compra_material where id_cotacao_compra_fornecedor = " + grande)
                                  .toString()
                                  .split(QLatin1Char(','));
    // Splitting an empty text still gives one empty element, so the exact count is what shows that
    // the items were really found. The loop below would otherwise post a form for nothing.
    ASSERT_EQ(itens.size(), 2000);
    // trim_scale drops trailing zeros, so the id goes into the form as a plain number.
    const std::string condicao = scalar("select CAST(trim_scale(id_condicao_pagamento_compra) AS text)"
                                        "  from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = " + grande)
                                     .toString()
                                     .toStdString();

    // Every box at the most it takes: twelve whole digits with every decimal allowed, and texts of
    // three-byte characters (the most a browser sends within a box's length), encoded as
    // %XX%XX%XX each.
    const std::string marca = repeated("€", 100);
    // Each euro sign is three bytes and nine characters once encoded, so this note takes 36,000
    // characters in the post. A brand takes 900, and 2,000 of them already make 1,800,000.
    const std::string nota = repeated("€", 4000);
    httplib::Params campos = {{"acao", "salvar"}, {"prazo_entrega", "999999999999"}, {"data_validade", "31/12/2999"},
                              {"id_condicao_pagamento_compra", condicao}, {"observacao_fornecedor", nota}};
    // The decimals differ by field: four for the quantity, five for the unit price, two for the
    // percentage and the other amounts. One more digit would be refused rather than saved.
    const std::pair<const char*, std::string> valores[] = {
        {"quantidade_compra", "999999999999,9999"}, {"valor_unitario", "999999999999,99999"}, {"tipo_imposto", "V"},
        {"percentual_icms", "999999999999,99"},      {"valor_imposto", "999999999999,99"},     {"valor_icms_st", "999999999999,99"},
        {"valor_desconto", "999999999999,99"},       {"valor_acrescimo", "999999999999,99"},   {"marca", marca},
        {"prazo_entrega", "999999999999"}};
    // The name item is repeated once per material, which Params allows as a multimap. The boxes of
    // a material carry its id after an underscore, so item 7 would send marca_7.
    for (const QString& id : itens) {
        campos.emplace("item", id.toStdString());
        for (const auto& [campo, valor] : valores)
            campos.emplace(campo + ("_" + id.toStdString()), valor);
    }
    // The size is measured with httplib's own encoder. The lower bound keeps the test from passing
    // with a form that has shrunk, and the upper one ties the fullest page to the portal's limit.
    // The CSRF field is not counted, since posta adds it later.
    const std::size_t tamanho = httplib::detail::params_to_query_str(campos).size();
    EXPECT_GT(tamanho, std::size_t{2'500'000});
    EXPECT_LT(tamanho, portal::kFormLimit) << "the documented limit takes the fullest page";

    const auto resposta = posta(tokenDoPortal(grande), campos);
    // No response at all, such as a read timeout, stops the test here, before the result is
    // dereferenced.
    ASSERT_TRUE(resposta);
    // A save answers with a redirect, seen as 303 because the client does not follow it. On
    // failure only the start of the page is printed.
    ASSERT_EQ(resposta->status, 303) << resposta->body.substr(0, 4000);

    // A row counts only when all its values match, so a single rounded or cut value in one
    // material brings the count below 2000. The total is not among the fields sent, so it is only
    // checked to be positive.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_material"
                     " where id_cotacao_compra_fornecedor = " + grande +
                     "   and quantidade_compra = 999999999999.9999 and valor_unitario = 999999999999.99999"
                     "   and tipo_imposto = 'V' and percentual_icms = 999999999999.99 and valor_imposto = 999999999999.99"
                     "   and valor_icms_st = 999999999999.99 and valor_desconto = 999999999999.99"
                     "   and valor_acrescimo = 999999999999.99 and marca = repeat('€', 100)"
                     "   and prazo_entrega = 999999999999 and valor_total > 0").toInt(),
              2000);
    // Saving must leave the quotation open, hence encerrada_web = 0 next to the saved terms.
    EXPECT_EQ(scalar("select count(*) from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = " + grande +
                     "   and observacao_fornecedor = repeat('€', 4000) and prazo_entrega = 999999999999"
                     "   and data_validade = DATE '2999-12-31' and encerrada_web = 0").toInt(),
              1);
    // Distinct items are counted because one material may have more than one log row.
    EXPECT_EQ(scalar("select count(distinct l.id_cotacao_compra_material) from kolmo_mat.cotacao_compra_material_log l"
                     "  join kolmo_mat.cotacao_compra_material cm using (id_cotacao_compra_material)"
                     " where cm.id_cotacao_compra_fornecedor = " + grande + " and l.usuario = 'KOLMO_WEB'").toInt(),
              2000)
        << "every item logged as the supplier's";
}

// One oversized post. Both cases share the same answer and differ in whether the typed price can
// be shown again.
struct Excesso {
    const char* nome;
    std::size_t nota;     // bytes of the note typed
    bool mantemDigitado;  // the page shows the price typed
};

TEST_F(LargeForm, APostOverTheLimitComesBackAsThePageWithItsMessageAndWritesNothing)
{
    const std::string token = tokenOf(linkDoModulo());
    const std::string item = itemProprio().toStdString();
    const Excesso casos[] = {
        // The note does not fit and is left out; the price after it still fits and is kept.
        {"a note past the limit", portal::kFormLimit + 1, true},
        // A body larger than the portal reads at all: the page as the link shows it.
        {"a body past what is read", 4 * portal::kFormLimit + 1, false},
    };
    for (const Excesso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The state is taken anew for each case, so a write is pinned to the post that made it.
        const QString antes = estadoGravado();
        // Params sorts its fields by name, so the note goes out before the price whatever the
        // order written here. That is what makes the first case skip a field and still read the
        // next one.
        const auto resposta = posta(token, {{"acao", "salvar"},
                                            {"item", item},
                                            {"observacao_fornecedor", std::string(c.nota, 'x')},
                                            {"valor_unitario_" + item, "7654,32109"}});
        ASSERT_TRUE(resposta);
        EXPECT_EQ(resposta->status, 413);
        EXPECT_NE(resposta->body.find("O formulário enviado passa do limite de 4 MB do portal: encurte os textos mais longos"
                                      " e envie novamente. Nada foi gravado."),
                  std::string::npos);
        EXPECT_NE(resposta->body.find("<form method=\"post\""), std::string::npos) << "the page itself, ready to send again";
        // The comparison works both ways: the price must be there in the first case and must be
        // absent in the second.
        EXPECT_EQ(resposta->body.find("value=\"7654,32109\"") != std::string::npos, c.mantemDigitado);
        // The note alone is larger than the form limit, so a page this small cannot contain it.
        EXPECT_LT(resposta->body.size(), std::size_t{100'000}) << "the note that did not fit is not sent back";
        EXPECT_EQ(estadoGravado(), antes);
    }
}

}  // namespace
}  // namespace portaltest
