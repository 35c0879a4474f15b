#include "module_entry.h"

#include "module/datamodule_library.h"
#include "module/erro.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_global5.h"
#include "framework/pesquisa_global5_report.h"
#include "platform/clock.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/screen_font.h"
#include "quotation/cotacao_compra.h"
#include "routines/rotinas.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace module_entry {

namespace {

QApplication* ownApplication = nullptr;
bool loaded = false;

// Server and local clocks more than three hours apart (0.125 day); exactly three pass.
bool clocksDisagree(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 tolerance = 3 * 60 * 60 * 1000;
    const qint64 difference = server.msecsTo(local);
    return difference > tolerance || difference < -tolerance;
}

}  // namespace

bool isLoaded() { return loaded; }

void load()
{
    if (loaded)
        return;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "compras";
        static char* argv[] = {name, nullptr};
        ownApplication = new QApplication(argc, argv);
    }
    platform::applyScreenFont();
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library;
    loaded = true;
}

void dbSync(PGconn* handle)
{
    load();
    platform::setExceptionHandler([](QObject* sender, const std::exception& error) { F_Erro->Translate(sender, error); });
    // The host may hand over a new connection while screens are open (it reconnected): their
    // queries keep their rows, what the user typed and the changes not yet saved, and run on
    // the new connection from now on. Nothing is closed and the old handle is not touched again
    // (the host may close it once this returns).
    db::Database& database = DataModule_Library->Database1;
    database.setHandle(handle);
    const QString sessao = LeParametrosSessao();
    database.setParams(sessao.isEmpty() ? QStringList() : sessao.split(QLatin1Char('\n')));
    bool ok = false;
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(ok ? language : 1);
}

void openPurchaseList(bool modal)
{
    load();
    auto* form = new TF_CotacaoCompra;
    F_CotacaoCompra = form;
    if (!modal) {
        form->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(form, &QObject::destroyed, [] { F_CotacaoCompra = nullptr; });
        form->show();
        return;
    }
    const std::unique_ptr<TF_CotacaoCompra> owner(form);
    const struct Forget {
        ~Forget() { F_CotacaoCompra = nullptr; }
    } forget;
    if (clocksDisagree(DataHoraServidor(), platform::localNow()))
        platform::dialogs().message(QStringLiteral("Data/hora do servidor é muito diferente do computador local."),
                                    platform::MessageIcon::Warning, {platform::Button::Ok});
    else
        platform::dialogs().exec(*form);
}

void libExit()
{
    delete F_PesquisaGlobal;
    F_PesquisaGlobal = nullptr;
    delete F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    delete F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
    delete F_PesquisaGlobal5Report;
    F_PesquisaGlobal5Report = nullptr;
    delete F_CotacaoCompra;
    F_CotacaoCompra = nullptr;
    platform::setExceptionHandler({});
    delete F_Erro;
    F_Erro = nullptr;
    delete DataModule_Library;
    DataModule_Library = nullptr;
    loaded = false;
    delete ownApplication;
    ownApplication = nullptr;
}

}  // namespace module_entry
