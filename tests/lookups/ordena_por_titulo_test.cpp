/*
 * Checks how ordenadoPorTitulo() rewrites the order of an SQL statement when a column title is
 * clicked. Each case gives a statement, a quoted field and the exact text expected back, and a
 * single parameterised test compares them. The result of the first case is the input of the
 * second, as in two clicks in a row.
 */
#include "framework/ordena_por_titulo.h"

#include <cctype>
#include <gtest/gtest.h>

namespace {

struct OrdemCase {
    const char* caso;
    const char* sql;
    const char* campo;
    const char* ordenado;
};

// GoogleTest finds this through the namespace of OrdemCase and shows the case's name in place of
// its raw bytes.
void PrintTo(const OrdemCase& c, std::ostream* os) { *os << c.caso; }

class OrdenaPorTitulo : public ::testing::TestWithParam<OrdemCase> {};

TEST_P(OrdenaPorTitulo, RewritesTheOrderAndKeepsTheCondition)
{
    const OrdemCase& c = GetParam();
    // The comparison is exact, so blanks, line breaks and letter case in the expected text all
    // count.
    EXPECT_EQ(ordenadoPorTitulo(QString::fromUtf8(c.sql), QString::fromUtf8(c.campo)), QString::fromUtf8(c.ordenado));
}

// The line break before WHERE or ORDER BY becomes one blank and the keyword turns to lower case,
// while the break before FROM stays. In the last case the order carries no direction or mark, and
// the click removes it.
INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenaPorTitulo,
    ::testing::Values(
        OrdemCase{"first click sorts up", "select codigo, nome from item where nome like :WordSearch", "\"nome\"",
                  "select codigo, nome from item where nome like :WordSearch order by \"nome\" ASC /* ORDER ASC */"},
        OrdemCase{"second click sorts down",
                  "select codigo, nome from item where nome like :WordSearch order by \"nome\" ASC /* ORDER ASC */",
                  "\"nome\"",
                  "select codigo, nome from item where nome like :WordSearch order by \"nome\" DESC /* ORDER DESC */"},
        OrdemCase{"third click sorts up again",
                  "select codigo, nome from item where nome like :w order by \"nome\" DESC /* ORDER DESC */", "\"nome\"",
                  "select codigo, nome from item where nome like :w order by \"nome\" ASC /* ORDER ASC */"},
        OrdemCase{"another column starts up",
                  "select codigo, nome from item where nome like :w order by \"nome\" ASC /* ORDER ASC */", "\"codigo\"",
                  "select codigo, nome from item where nome like :w order by \"codigo\" ASC /* ORDER ASC */"},
        OrdemCase{"statement without condition", "SELECT codigo \"Código\"\nFROM item\nORDER BY nome\n", "\"Código\"",
                  "SELECT codigo \"Código\"\nFROM item order by \"Código\" ASC /* ORDER ASC */"},
        OrdemCase{"keywords in any letter case", "SELECT * FROM item\nWHERE ativo = 1\nORDER BY nome", "\"nome\"",
                  "SELECT * FROM item where ativo = 1 order by \"nome\" ASC /* ORDER ASC */"},
        OrdemCase{"an order by that field alone is dropped", "select codigo, nome from item order by \"nome\"",
                  "\"nome\"", "select codigo, nome from item"}),
    [](const ::testing::TestParamInfo<OrdemCase>& info) {
        // Test names accept no blanks, so "first click sorts up" becomes first_click_sorts_up; two
        // cases must not end up with the same name.
        std::string name;
        for (const char* p = info.param.caso; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
