// What the supplier types: numbers the Brazilian way, dates, and the refusals shown on the page;
// the limit of failed attempts per client.
#include "portal/form_values.h"
#include "portal/page.h"
#include "portal/rate_limit.h"

#include <gtest/gtest.h>

namespace {

using portal::FieldKind;
using portal::FieldSpec;

// The last number is the most decimals the field takes: with 5, the text 0,00001 passes and
// 1,123456, which has six, is refused.
const FieldSpec kPreco{"valor_unitario", "Preço unitário", FieldKind::Number, 5};
// With 0 decimals the refusal asks for a whole number instead of naming a limit, as the case 10,5
// shows.
const FieldSpec kDias{"prazo_entrega", "Prazo de entrega (dias)", FieldKind::Number, 0};

// The value and the error are kept apart because an empty box gives neither: nothing is stored and
// nothing is refused. The spec points at one of the constants above, so those must outlive the
// cases.
struct Typed {
    const char* text;
    const FieldSpec* spec;
    const char* value;  // nullptr: nothing stored
    const char* error;  // empty: accepted
};

class TypedNumber : public testing::TestWithParam<Typed> {};

TEST_P(TypedNumber, IsReadExactlyOrRefusedWithItsReason)
{
    const auto checked = portal::checkNumber(GetParam().text, *GetParam().spec);
    EXPECT_EQ(checked.error, GetParam().error);
    // A null value means the optional must be empty. Otherwise value_or turns a missing value into
    // a readable mismatch instead of reading an empty optional.
    if (GetParam().value)
        EXPECT_EQ(checked.value.value_or("<none>"), GetParam().value);
    else
        EXPECT_FALSE(checked.value.has_value());
}

// Comma and dot each work as the decimal mark, so 12,34 and 12.34 both give 12.34, but a thousands
// dot is refused: 1.234,56 is not read as 1234.56. Spaces around the number are dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNumber,
    testing::Values(Typed{"12,34", &kPreco, "12.34", ""}, Typed{" 12.34 ", &kPreco, "12.34", ""},
                    Typed{"0,00001", &kPreco, "0.00001", ""}, Typed{"", &kPreco, nullptr, ""},
                    Typed{"1,123456", &kPreco, nullptr, "Preço unitário: no máximo 5 casas decimais."},
                    Typed{"-3", &kPreco, nullptr, "Preço unitário: não pode ser negativo."},
                    Typed{"doze", &kPreco, nullptr, "Preço unitário: informe um número (por exemplo 12,50)."},
                    Typed{"1.234,56", &kPreco, nullptr, "Preço unitário: informe um número (por exemplo 12,50)."},
                    Typed{"1e3", &kPreco, nullptr, "Preço unitário: informe um número (por exemplo 12,50)."},
                    Typed{"10,5", &kDias, nullptr, "Prazo de entrega (dias): informe um número inteiro."},
                    Typed{"15", &kDias, "15", ""}));

TEST(TypedDate, TakesTheDatePickersAndTheBrazilianFormRefusingImpossibleDays)
{
    const FieldSpec validade{"data_validade", "Validade da proposta", FieldKind::Date};
    EXPECT_EQ(portal::checkDate("2026-12-31", validade).value.value_or(""), "2026-12-31");
    // 2028 is a leap year and 2027 is not, so the same day and month pass here and are refused in
    // the list below.
    EXPECT_EQ(portal::checkDate("29/02/2028", validade).value.value_or(""), "2028-02-29");
    for (const char* wrong : {"29/02/2027", "31/04/2026", "2026-13-01", "amanhã", "1/1/26"})
        EXPECT_EQ(portal::checkDate(wrong, validade).error, "Validade da proposta: data inválida (use dd/mm/aaaa).") << wrong;
}

TEST(FormJson, CarriesTextsEscapedAndEmptyNumbersAsZeroOrNull)
{
    portal::FormInput form;
    // The text holds a real quote, line break and backslash. The raw string expected below spells
    // out their two-character JSON escapes, while the accented letter stays as it is.
    form.terms["observacao_fornecedor"] = "entrega \"rápida\"\n\\ok";
    form.items.push_back({"7", "SAL", {{"valor_unitario", "2,5"}, {"marca", "A\"B"}}});
    // The whole text is compared, so the order of the keys counts too, and the three terms not
    // typed must appear as null.
    EXPECT_EQ(portal::termsJson(form), R"({"prazo_entrega":null,"data_validade":null,"id_condicao_pagamento_compra":null,)"
                                       R"("observacao_fornecedor":"entrega \"rápida\"\n\\ok"})");
    const std::string items = portal::itemsJson(form);
    EXPECT_NE(items.find(R"("id_cotacao_compra_material":"7")"), std::string::npos) << items;
    EXPECT_NE(items.find(R"("valor_unitario":"2.5")"), std::string::npos) << items;
    // The quantity was never typed and becomes the text 0, while the delivery days, also not
    // typed, become null.
    EXPECT_NE(items.find(R"("quantidade_compra":"0")"), std::string::npos) << items;
    EXPECT_NE(items.find(R"("prazo_entrega":null)"), std::string::npos) << items;
    EXPECT_NE(items.find(R"("marca":"A\"B")"), std::string::npos) << items;
}

struct TypedText {
    const char* name;
    std::string bytes;
    const char* error;  // empty: accepted
};

// A text is measured in characters (code points), as its varchar(n) column measures it, and must
// be UTF-8 the database takes.
TEST(TypedText, IsCountedInCharactersAndRefusedWhenItIsNotUtf8TheDatabaseTakes)
{
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int i = 0; i < times; ++i)
            all += text;
        return all;
    };
    // Every kind of broken encoding gets this one message, whatever byte is at fault.
    const char* const invalid = "Observações: o texto contém caracteres inválidos.";
    // The accepted texts reach 12,000 and 16,000 bytes, yet 4001 two-byte characters, only 8,002
    // bytes, are refused: a count of bytes could not pass all the cases. The NUL case gives its
    // length, or the string would end at the first letter.
    const TypedText cases[] = {
        {"60 two-byte characters", repeated("ç", 60), ""},
        {"4000 three-byte characters", repeated("€", 4000), ""},
        {"4000 four-byte characters", repeated("\U0001D11E", 4000), ""},
        {"4001 characters", repeated("ç", 4001), "Observações: no máximo 4000 caracteres."},
        {"a cut sequence", "caf\xC3", invalid},
        {"a lone continuation byte", "caf\xA9", invalid},
        {"an overlong slash", "\xC0\xAF", invalid},
        {"a surrogate", "\xED\xA0\x80", invalid},
        {"past U+10FFFF", "\xF4\x90\x80\x80", invalid},
        {"a NUL", std::string("a\0b", 3), invalid},
    };
    for (const TypedText& c : cases) {
        portal::FormInput form;
        form.terms["observacao_fornecedor"] = c.bytes;
        // firstFault gives an empty optional for a form without faults, which value_or turns into
        // the empty text of an accepted case.
        EXPECT_EQ(portal::firstFault(form).value_or(""), c.error) << c.name;
    }
}

TEST(PageText, EscapesMarkupAndShowsMoneyInCents)
{
    EXPECT_EQ(portal::escaped("<b a=\"1\">&'"), "&lt;b a=&quot;1&quot;&gt;&amp;&#39;");
    // Each bad byte becomes one replacement character and the space after the cut sequence
    // survives, so a broken lead byte does not swallow what follows it.
    EXPECT_EQ(portal::escaped("caf\xC3 <\xFF>"), "caf\uFFFD &lt;\uFFFD&gt;") << "bytes that are not UTF-8 never reach the page";
    EXPECT_EQ(portal::money("1234567.5"), "1.234.567,50");
    EXPECT_EQ(portal::money("0.07"), "0,07");
    EXPECT_EQ(portal::money("-12"), "-12,00");
}

TEST(RateLimit, TurnsAClientAwayAfterItsFailuresUntilTheMinuteIsOver)
{
    portal::RateLimit limit(3);
    // The time is passed in with each call, so the test moves through the minute without sleeping.
    const auto start = portal::RateLimit::Clock::now();
    // The check comes before each failure: the client is still let in after two failures, and only
    // the third one fills the limit.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(limit.blocked("10.0.0.1", start));
        limit.failed("10.0.0.1", start);
    }
    EXPECT_TRUE(limit.blocked("10.0.0.1", start + std::chrono::seconds(59)));
    EXPECT_FALSE(limit.blocked("10.0.0.2", start)) << "another client";
    EXPECT_FALSE(limit.blocked("10.0.0.1", start + std::chrono::seconds(61)));
}

}  // namespace
