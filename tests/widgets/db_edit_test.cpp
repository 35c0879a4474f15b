/*
 * Checks when text typed into the bound line and memo editors reaches the row, and what becomes of
 * it when it cannot. The first key puts the row in Edit, but the text stays in the editor until
 * Enter, the loss of focus, a move to another row or post() hands it over. Cancelling or Esc drops
 * it instead. Text that does not read as a number makes post() throw, with the row still in Edit
 * and the text still in place.
 */
#include "platform/errors.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_memo.h"
#include "widget_test.h"

#include <QApplication>
#include <QTest>

namespace {

using widgettest::WidgetTest;

// Adds only the binding of a line editor; opening the rows is left to each test, since some must
// change the query or the field options first.
class DbEditTest : public WidgetTest {
protected:
    ui::DbEdit* editOn(const QString& field)
    {
        auto* edit = add<ui::DbEdit>();
        edit->setField(&items_, field);
        return edit;
    }
};

TEST_F(DbEditTest, TypingEditsTheRowAndThePostTakesTheTextWithoutLeavingTheEditor)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    EXPECT_EQ(nome->text(), QString("Arroz"));
    focus(nome);
    // With the old text selected, the first key replaces it, so the result does not depend on
    // where the cursor was.
    nome->selectAll();
    QTest::keyClicks(nome, "Arroz B");
    EXPECT_EQ(items_.state(), db::State::Edit);
    EXPECT_EQ(items_.fieldByName("nome").asString(), QString("Arroz"));  // still in the editor

    items_.post();
    EXPECT_EQ(items_.fieldByName("nome").asString(), QString("Arroz B"));
    EXPECT_EQ(stored("nome", 1), QVariant("Arroz B"));
    EXPECT_TRUE(nome->hasFocus());
}

TEST_F(DbEditTest, TextReachesTheFieldOnEnterAndOnLeavingThenTheExitHandlerRuns)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    ui::DbEdit* preco = editOn("preco");
    QString seenAtExit;
    // Reads the field and not the editor, which shows that the text was written before the handler
    // was called.
    nome->onExit = [&](QObject* sender) {
        EXPECT_EQ(sender, nome);
        seenAtExit = items_.fieldByName("nome").asString();
    };
    focus(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Milho");
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(items_.fieldByName("nome").asString(), QString("Milho"));

    // Enter wrote the field but left the focus and the text alone, so these keys add to "Milho"
    // and the focus change has to write again.
    QTest::keyClicks(nome, " Doce");
    focus(preco);
    EXPECT_EQ(seenAtExit, QString("Milho Doce"));
}

TEST_F(DbEditTest, ExitHandlerCanBeTakenOutWhileTheFormClearsTheFocus)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    int exits = 0;
    nome->onExit = [&](QObject*) { ++exits; };
    focus(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Trigo");

    // The exchange leaves onExit empty, so clearFocus() still writes the text but has no handler
    // to call. The handler is then called by hand and put back, which makes one exit and not two.
    ui::NotifyEvent detached = std::exchange(nome->onExit, nullptr);
    QApplication::focusWidget()->clearFocus();
    EXPECT_EQ(items_.fieldByName("nome").asString(), QString("Trigo"));
    EXPECT_EQ(exits, 0);
    detached(nome);
    nome->onExit = detached;
    EXPECT_EQ(exits, 1);
}

// Setting another field refreshes the bound editors, and that must not put the stored "Arroz" back
// over the unfinished text. The post then takes both changes.
TEST_F(DbEditTest, ChangingAnotherFieldKeepsTheTextBeingTyped)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    focus(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Aveia");
    items_.fieldByName("preco").setValue(3.5);
    EXPECT_EQ(nome->text(), QString("Aveia"));

    items_.post();
    EXPECT_EQ(stored("nome", 1), QVariant("Aveia"));
    EXPECT_EQ(stored("preco", 1).toDouble(), 3.5);
}

// No post() is called: next() itself must take the text and save row 1 before it moves. Text taken
// after the move would land in the second row.
TEST_F(DbEditTest, MovingToAnotherRowWritesTheTextToItsOwnRowAndShowsTheNext)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    focus(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Cevada");
    items_.next();
    EXPECT_EQ(nome->text(), QString::fromUtf8("Feijão"));
    EXPECT_EQ(stored("nome", 1), QVariant("Cevada"));
}

TEST_F(DbEditTest, CancelAndEscDropWhatWasTyped)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    focus(nome);
    nome->selectAll();
    QTest::keyClicks(nome, "Soja");
    // cancel() has to reset the editor too, or the discarded text would go into the row at the
    // next post.
    items_.cancel();
    EXPECT_EQ(nome->text(), QString("Arroz"));

    QTest::keyClicks(nome, "X");
    QTest::keyClick(nome, Qt::Key_Escape);
    EXPECT_EQ(nome->text(), QString("Arroz"));
    // Posting after Esc proves that the typed "X" is gone from the row as well as from the editor.
    items_.post();
    EXPECT_EQ(stored("nome", 1), QVariant("Arroz"));
}

TEST_F(DbEditTest, TypingInAnEmptyQueryInsertsARow)
{
    // No id is negative, so the query opens without rows, and the first key has to start an insert
    // instead of an edit.
    items_.setSqlText("select * from item where id < 0");
    openItems();
    ui::DbEdit* nome = editOn("nome");
    focus(nome);
    QTest::keyClicks(nome, "Novo");
    EXPECT_EQ(items_.state(), db::State::Insert);
    EXPECT_EQ(nome->text(), QString("Novo"));
    // The test gives the key itself, so that stored() can find the new row by it.
    items_.fieldByName("id").setValue(9);
    items_.post();
    EXPECT_EQ(stored("nome", 9), QVariant("Novo"));
}

TEST_F(DbEditTest, ReadOnlyFieldOrClosedQueryRefusesTyping)
{
    // Set while the query is closed, so the options must still hold once it opens.
    items_.fieldOptions("nome").readOnly = true;
    items_.fieldOptions("obs").readOnly = true;
    ui::DbEdit* nome = editOn("nome");
    auto* obs = add<ui::DbMemo>();
    obs->setField(&items_, "obs");
    QTest::keyClicks(nome, "Z");
    EXPECT_EQ(nome->text(), QString());  // closed query

    openItems();
    focus(nome);
    // The query is open now, so only the read-only option can refuse the key; the closed query
    // above refused it for want of a row.
    QTest::keyClicks(nome, "Z");
    EXPECT_EQ(nome->text(), QString("Arroz"));
    focus(obs);
    QTest::keyClicks(obs, "Z");
    EXPECT_EQ(obs->toPlainText(), QString("primeira"));
    EXPECT_EQ(items_.state(), db::State::Browse);
}

// How the editor is set up, what is typed, and what the table must hold after the post.
struct CaseAndLength {
    ui::CharCase charCase;
    // 0 sets no limit of the editor's own; the size of the field still applies.
    int maxLength;
    const char* typed;
    const char* stored;
};

class DbEditCaseAndLength : public DbEditTest, public ::testing::WithParamInterface<CaseAndLength> {};

TEST_P(DbEditCaseAndLength, ShapesWhatIsTyped)
{
    openItems();
    ui::DbEdit* nome = editOn("nome");
    nome->setCharCase(GetParam().charCase);
    nome->setMaxLength(GetParam().maxLength);
    focus(nome);
    nome->clear();
    QTest::keyClicks(nome, QString::fromUtf8(GetParam().typed));
    items_.post();
    EXPECT_EQ(stored("nome", 1), QVariant(QString::fromUtf8(GetParam().stored)));
}

// In the first case the limit of ten keeps "PAO DE LO ", with its last space, out of 16 characters
// typed. In the second, a limit of four drops the Q.
INSTANTIATE_TEST_SUITE_P(Cases, DbEditCaseAndLength,
                         ::testing::Values(CaseAndLength{ui::CharCase::Upper, 0, "pao de lo e mais", "PAO DE LO "},  // 10: the field's size
                                           CaseAndLength{ui::CharCase::Lower, 4, "XyZwQ", "xyzw"},
                                           CaseAndLength{ui::CharCase::Normal, 0, "MiXto", "MiXto"}));

// The format is for reading only: without the focus 1234.5 shows as "1.234,50", and with it as
// "1234,5", free of grouping and padding.
TEST_F(DbEditTest, NumberShowsItsFormatAndIsEditedPlain)
{
    items_.fieldOptions("preco").displayFormat = ",0.00";
    openItems();
    ui::DbEdit* preco = editOn("preco");
    EXPECT_EQ(preco->text(), QString("1.234,50"));
    focus(preco);
    EXPECT_EQ(preco->text(), QString("1234,5"));

    preco->clear();
    // Dropping the a and the x leaves "12,75", which is stored as 12.75.
    QTest::keyClicks(preco, "12a,7x5");  // letters are refused as typed
    EXPECT_EQ(preco->text(), QString("12,75"));
    QTest::keyClick(preco, Qt::Key_Tab);
    items_.post();
    EXPECT_DOUBLE_EQ(stored("preco", 1).toDouble(), 12.75);
}

TEST_F(DbEditTest, TextThatIsNotANumberStopsThePostAndStaysInTheEditor)
{
    openItems();
    ui::DbEdit* preco = editOn("preco");
    focus(preco);
    preco->clear();
    QTest::keyClicks(preco, "1,2,3");
    EXPECT_THROW(items_.post(), platform::Error);
    EXPECT_EQ(items_.state(), db::State::Edit);
    EXPECT_EQ(preco->text(), QString("1,2,3"));

    // The failed post left the row in Edit, so correcting the text and posting again is enough.
    preco->clear();
    QTest::keyClicks(preco, "1,23");
    items_.post();
    EXPECT_DOUBLE_EQ(stored("preco", 1).toDouble(), 1.23);
}

// A number typed into a numeric editor: what reaches the database, or the error that stops the
// post (null when the text is a number).
struct TypedNumberCase {
    const char* typed;
    // Left at 0 and not looked at when an error is expected.
    double stored;
    const char* error;
};

// Shows the typed text in a failure in place of the bytes of the struct.
void PrintTo(const TypedNumberCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class TypedNumber : public DbEditTest, public ::testing::WithParamInterface<TypedNumberCase> {};

TEST_P(TypedNumber, ReachesTheFieldOnlyWhenItReadsAsOneNumber)
{
    const TypedNumberCase& c = GetParam();
    openItems();
    ui::DbEdit* preco = editOn("preco");
    focus(preco);
    preco->clear();
    QTest::keyClicks(preco, c.typed);
    // The editor must take each of these characters, so that what is tested is the reading at the
    // post and not the filter on the keys. An assert, because the rest means nothing if the text
    // differs.
    ASSERT_EQ(preco->text(), QString(c.typed));
    if (!c.error) {
        items_.post();
        EXPECT_DOUBLE_EQ(stored("preco", 1).toDouble(), c.stored);
        return;
    }
    try {
        items_.post();
        // If the post goes through, the stored number tells how the text was misread.
        ADD_FAILURE() << "posted " << stored("preco", 1).toDouble();
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(c.error));
    }
    EXPECT_EQ(items_.state(), db::State::Edit);
    EXPECT_EQ(preco->text(), QString(c.typed)) << "the text stays to be corrected";
}

// A dot counts only as a thousands separator with three digits after it, so "1.234.567" is a
// number, while "1.2,3" and "12.34,5" are refused. At most one comma may appear, after the dots,
// and a sign only once and in front. No refused text may be read in part, as "1,2,3" would be if
// taken for 1.2.
INSTANTIATE_TEST_SUITE_P(
    AcceptedAndHostile, TypedNumber,
    ::testing::Values(TypedNumberCase{"1234,56", 1234.56, nullptr}, TypedNumberCase{"1.234,56", 1234.56, nullptr},
                      TypedNumberCase{"-12", -12, nullptr}, TypedNumberCase{"12,5", 12.5, nullptr},
                      TypedNumberCase{"1.234.567", 1234567, nullptr},
                      TypedNumberCase{"1.2.3", 0, "Número inválido: \"1.2.3\""},
                      TypedNumberCase{"1,2,3", 0, "Número inválido: \"1,2,3\""},
                      TypedNumberCase{"1.2,3", 0, "Número inválido: \"1.2,3\""},
                      TypedNumberCase{"12.34,5", 0, "Número inválido: \"12.34,5\""},
                      TypedNumberCase{"1,5.2", 0, "Número inválido: \"1,5.2\""},
                      TypedNumberCase{"--1", 0, "Número inválido: \"--1\""},
                      TypedNumberCase{"1-2", 0, "Número inválido: \"1-2\""},
                      TypedNumberCase{"+-,", 0, "Número inválido: \"+-,\""}));

// In a memo Return adds a line, where in the line editor it hands the text to the field. The break
// reaches the table as a single \n.
TEST_F(DbEditTest, MemoTakesSeveralLinesAtThePost)
{
    openItems();
    auto* obs = add<ui::DbMemo>();
    obs->setField(&items_, "obs");
    EXPECT_EQ(obs->toPlainText(), QString("primeira"));
    focus(obs);
    obs->selectAll();
    QTest::keyClicks(obs, "linha 1");
    QTest::keyClick(obs, Qt::Key_Return);
    QTest::keyClicks(obs, "linha 2");
    EXPECT_EQ(items_.state(), db::State::Edit);
    items_.post();
    EXPECT_EQ(stored("obs", 1), QVariant("linha 1\nlinha 2"));
}

}  // namespace
