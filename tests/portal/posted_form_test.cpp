// The body of a form post read as it arrives: in any pieces the network gives, within the limit
// every field; past it, the fields that fit.
#include "portal/posted_form.h"

#include <gtest/gtest.h>

namespace {

// The body given to the form in pieces of the given size.
portal::PostedForm read(const std::string& body, std::size_t piece, std::size_t limit)
{
    portal::PostedForm form(limit);
    for (std::size_t at = 0; at < body.size(); at += piece)
        form.add(body.data() + at, std::min(piece, body.size() - at));
    form.finish();
    return form;
}

TEST(PostedForm, GivesEveryFieldDecodedWhateverPiecesTheBodyArrivesIn)
{
    const std::string body = "csrf=abc&item=7&marca_7=Caf%C3%A9+%26+Cia&item=8&vazio=&marca_8=a%3Db";
    for (std::size_t piece = 1; piece <= body.size(); ++piece) {
        const portal::PostedForm form = read(body, piece, body.size());
        SCOPED_TRACE(piece);
        EXPECT_FALSE(form.overLimit());
        EXPECT_EQ(form.value("csrf"), "abc");
        EXPECT_EQ(form.values("item"), (std::vector<std::string>{"7", "8"}));
        EXPECT_EQ(form.value("marca_7"), "Café & Cia");
        EXPECT_EQ(form.value("marca_8"), "a=b");
        EXPECT_TRUE(form.has("vazio"));
        EXPECT_EQ(form.value("vazio"), "");
        EXPECT_FALSE(form.has("outro"));
    }
}

TEST(PostedForm, PastTheLimitDropsTheFieldsThatDoNotFitAndKeepsTheLaterOnesThatDo)
{
    const std::string body = "csrf=abc&nota=" + std::string(100, 'x') + "&preco=12%2C5";
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, body.size()}) {
        const portal::PostedForm form = read(body, piece, 40);
        SCOPED_TRACE(piece);
        EXPECT_TRUE(form.overLimit());
        EXPECT_EQ(form.received(), body.size());
        EXPECT_EQ(form.value("csrf"), "abc");
        EXPECT_FALSE(form.has("nota"));
        EXPECT_EQ(form.value("preco"), "12,5");
    }
    EXPECT_FALSE(read(body, 5, body.size()).overLimit()) << "a body of exactly the limit";
}

}  // namespace
