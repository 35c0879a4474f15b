/*
 * Checks how a host session is taken over and how the purchase list is entered and released.
 * dbSync turns marked rows of kolmo.kolmo_session into connection parameters and a language for
 * the open forms, then deletes those rows. openPurchaseList weighs the local clock against the
 * server's only when called with true, so the clock tests freeze the server's time in SQL and
 * replace the local one. The last suite skips dbSync and lets Database1 connect from its own
 * parameters.
 */
#include "framework/single_form5.h"
#include "module/datamodule_library.h"
#include "module/erro.h"
#include "entry/module_entry.h"
#include "module_fixture.h"
#include "platform/clock.h"
#include "platform/db/data_type.h"
#include "platform/db/query.h"
#include "quotation/cotacao_compra.h"

#include <QApplication>
#include <QTest>

namespace {

using platform::MessageIcon;

void deliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    // With no event loop running, the plain call above leaves deleteLater requests pending, so
    // they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class SessionHandOver : public ModuleTest {};

TEST_F(SessionHandOver, TakesTheHostsRowsSwitchesLanguageAndDeletesThem)
{
    // Shown before the hand-over, so its label can change only if the new language reaches forms
    // that are already open.
    TF_Single_Form5 openForm;
    openForm.show();
    addSessionRow("*BDE*LANGUAGE", "3", 1);
    addSessionRow("*BDE*DEFAULT COMPANY", "12", 2);
    // The name has no marker: the row must not become a parameter and must still be in the table
    // afterwards.
    addSessionRow("OUTRA COISA", "fica", 3);

    dbSync();
    deliverPostedEvents();

    // The marker is cut and name and value are joined, in the order of the third argument: 3 under
    // LANGUAGE becomes LANGUAGE=3.
    EXPECT_EQ(DataModule_Library->Database1.params(), (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=12"}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 3);
    EXPECT_EQ(openForm.B_Sair->text(), QString("E&xit")) << "an open translated form is re-labelled";
    EXPECT_EQ(scalar("select string_agg(name, ',') from kolmo.kolmo_session").toString(), QString("OUTRA COISA"));
    EXPECT_EQ(DataModule_Library->Database1.handle(), connection().handle()) << "the host's connection is adopted";
}

TEST_F(SessionHandOver, RemovesEveryMarkerFromAName)
{
    // The marker stands twice, at the start and in the middle; cutting only the first would leave
    // it inside USER NAME.
    addSessionRow("*BDE*USER*BDE* NAME", "ana", 1);
    dbSync();
    EXPECT_EQ(DataModule_Library->Database1.params(), (QStringList{"USER NAME=ana"}));
}

TEST_F(SessionHandOver, WithoutRowsFallsBackToPortuguese)
{
    addSessionRow("*BDE*LANGUAGE", "2", 1);
    dbSync();
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    dbSync();  // a second call finds the table empty
    // Parameters are replaced, not merged: language 2 of the first call does not survive and 1
    // takes over.
    EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(SessionHandOver, LanguageChangesReachEveryOpenForm)
{
    TF_Single_Form5 first, second;
    first.show();
    second.show();
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(2);
    deliverPostedEvents();
    EXPECT_EQ(first.B_Sair->text(), QString("&Salir"));
    EXPECT_EQ(second.Sair1->text(), QString("&Salir"));
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    deliverPostedEvents();
    EXPECT_EQ(first.B_Sair->text(), QString("&Sair"));
}

// A positive number of seconds puts the local clock later than the server's.
struct ClockCase {
    const char* name;
    int secondsLocalIsAhead;
    bool opens;
};

class ClockCheck : public ModuleTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCheck, OpensTheScreenOnlyWithinThreeHours)
{
    const QDateTime server = db::naive(QDate(2026, 6, 1), QTime(12, 0));
    exec("select kolmo.congela_relogio('2026-06-01 12:00:00')");
    dbSync();
    platform::setLocalClock([&] { return server.addSecs(GetParam().secondsLocalIsAhead); });
    // The expected dialog is registered first because openPurchaseList(true) returns only after
    // the form or the warning has been dealt with.
    if (GetParam().opens)
        dialogs.expectForm<TF_CotacaoCompra>([](TF_CotacaoCompra& form) {
            EXPECT_EQ(F_CotacaoCompra, &form);
            EXPECT_EQ(form.windowTitle(), QString("Compra de Suprimentos"));
        });
    else
        dialogs.expectMessage("Data/hora do servidor é muito diferente do computador local.", MessageIcon::Warning);
    module_entry::openPurchaseList(true);
    EXPECT_EQ(F_CotacaoCompra, nullptr) << "the form is freed either way";
}

// The limit itself is accepted in both directions: 10800 seconds open the screen, 10801 bring the
// warning.
INSTANTIATE_TEST_SUITE_P(Cases, ClockCheck,
                         ::testing::Values(ClockCase{"Ahead3h", 3 * 3600, true}, ClockCase{"Behind3h", -3 * 3600, true},
                                           ClockCase{"Ahead3h1s", 3 * 3600 + 1, false},
                                           ClockCase{"Behind3h1s", -3 * 3600 - 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleTest, ModelessOpeningNeverChecksTheClockAndStaysOpen)
{
    exec("select kolmo.congela_relogio('2026-06-01 12:00:00')");
    dbSync();
    // More than three years ahead of the frozen server, so the form could not open if this path
    // checked the clock.
    platform::setLocalClock([] { return db::naive(QDate(2030, 1, 1)); });
    module_entry::openPurchaseList(false);
    ASSERT_NE(F_CotacaoCompra, nullptr);
    EXPECT_TRUE(F_CotacaoCompra->isVisible());
    F_CotacaoCompra->close();
    deliverPostedEvents();
    EXPECT_EQ(F_CotacaoCompra, nullptr);
}

// The list is still open when the module is released. TearDown calls libExit once more, so a
// repeated call has to be harmless.
TEST_F(ModuleTest, LibExitLeavesNoGlobalAlive)
{
    dbSync();
    module_entry::openPurchaseList(false);
    module_entry::libExit();
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_CotacaoCompra, nullptr);
    EXPECT_FALSE(module_entry::isLoaded());
}

}  // namespace

namespace {

struct EmpresaCase {
    const char* name;
    const char* defaultCompany;
    double expected;
};

class OwnConnection : public ModuleTest, public ::testing::WithParamInterface<EmpresaCase> {};

TEST_P(OwnConnection, TakesTheApplicationRoleAndTheDefaultCompany)
{
    db::Database& database = DataModule_Library->Database1;
    // The company arrives as text, and the session must end up with it as a number.
    database.setParams({"SERVER NAME=" + testsupport::TestDatabase::instance().conninfo(),
                        QString("DEFAULT COMPANY=") + GetParam().defaultCompany});
    database.open();
    db::Query q;
    q.setSqlText("select current_user, kolmo.pkg_kolmo__get_empresa(), current_setting('DateStyle')");
    q.open();
    EXPECT_EQ(q.field(0).asString(), QString("kolmo_user"));
    EXPECT_EQ(q.field(1).asFloat(), GetParam().expected);
    EXPECT_TRUE(q.field(2).asString().startsWith("ISO"));
    DataModule_Library->SetEmpresa(7);
    // Reopening runs the select again; the row already fetched would still show the earlier
    // company.
    q.close();
    q.open();
    EXPECT_EQ(q.field(1).asFloat(), 7.0);
    database.close();
}

// An empty value and a word that is no number both fall back to company 1.
INSTANTIATE_TEST_SUITE_P(Cases, OwnConnection,
                         ::testing::Values(EmpresaCase{"Given", "12", 12}, EmpresaCase{"Missing", "", 1},
                                           EmpresaCase{"NotANumber", "doze", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
