// Host program: opens the database, hands the connection and the session parameters to the
// purchasing module and opens its screen, as the ERP does.
#include "module_library.h"
#include "process_opener.h"
#include "screen_renderer.h"
#include "session_rows.h"
#include "window_watcher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <libpq-fe.h>

namespace {

// Whether a connection string names a password, in either of libpq's forms (key=value or URI).
// A string libpq cannot read is refused when it mentions a password at all, and otherwise left
// for the connection to report.
bool carriesPassword(const QString& conninfo)
{
    // The result is an array that the caller must free, or null when the string cannot be parsed.
    PQconninfoOption* options = PQconninfoParse(conninfo.toUtf8().constData(), nullptr);
    if (!options)
        return conninfo.contains(QLatin1String("password"), Qt::CaseInsensitive);
    bool found = false;
    // libpq lists each option it knows and ends the array with a null keyword. The password entry
    // is therefore present for any string, and only a non-null val shows that the string sets it:
    // "host=db" leaves it null, "host=db password=x" does not.
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (qstrcmp(option->keyword, "password") == 0 && option->val)
            found = true;
    PQconninfoFree(options);
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object comes first because the default library path below asks for the
    // program's directory, which Qt knows only once it exists.
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Compra de Suprimentos"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the purchasing screen on a database."));
    parser.addHelpOption();
    const QCommandLineOption conn(QStringLiteral("conn"),
                                  QStringLiteral("libpq connection string, without a password: other local users can read "
                                                 "the command line. Give the password in PGPASSWORD or in a password file "
                                                 "(PGPASSFILE, by default ~/.pgpass)."),
                                  QStringLiteral("conninfo"));
    const QCommandLineOption library(QStringLiteral("library"), QStringLiteral("the module library"), QStringLiteral("path"),
                                     QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcompras_suprimentos.so")));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English"), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("default company code"), QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("open the screen without waiting for it"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("render the screen to a PNG file and exit"), QStringLiteral("file"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("open the quotation map of a process listed in the last 30 days"),
                                  QStringLiteral("year/number"));
    parser.addOptions({conn, library, language, company, modeless, png, open});
    // On --help or an unknown option this call ends the program itself, before any connection is
    // opened.
    parser.process(app);

    if (carriesPassword(parser.value(conn))) {
        std::fprintf(stderr, "%s: --conn must not carry a password, other local users can read the command line; "
                             "give it in PGPASSWORD or in a password file (PGPASSFILE, by default ~/.pgpass)\n",
                     qPrintable(QCoreApplication::applicationName()));
        // Status 2 is kept for this refusal; failures further on end with 1.
        return 2;
    }
    // A failed attempt still returns an object, which holds the error text and must be released
    // with PQfinish.
    PGconn* connection = PQconnectdb(parser.value(conn).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(connection));
        PQfinish(connection);
        return 1;
    }
    int status = 0;
    try {
        // The session is prepared and its rows are written on the same connection the module
        // receives, and before DBSync, which reads them.
        prepareSession(connection, parser.value(company));
        writeSessionRows(connection, {{QStringLiteral("LANGUAGE"), parser.value(language)},
                                      {QStringLiteral("DEFAULT COMPANY"), parser.value(company)},
                                      {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQdb(connection))},
                                      {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(connection))}});
        // Declared first in this block, the module is destroyed last in it: the watcher and its
        // children go before the library is unloaded, and the library goes before the connection
        // is closed.
        ModuleLibrary module(parser.value(library));
        module.DBSync(nullptr, connection, nullptr);
        // The watcher must be in place before the screen opens, or the first window would pass
        // unnoticed.
        WindowWatcher watcher;
        // Both helpers are children of the watcher and are deleted with it. The opener connects
        // first, so for the same window its slot runs before the renderer's. With --png it also
        // closes the list, so that the program can end without a user.
        ProcessOpener* opener = parser.isSet(open) ? new ProcessOpener(watcher, parser.value(open), parser.isSet(png)) : nullptr;
        ScreenRenderer* renderer = parser.isSet(png) ? new ScreenRenderer(watcher, parser.value(png), parser.isSet(open)) : nullptr;
        // With 0 the screen is opened without waiting, so the host has to run the event loop
        // itself below.
        module.Ex_F_CotacaoCompra(nullptr, parser.isSet(modeless) ? 0 : 1);
        if (parser.isSet(modeless))
            app.exec();
        // The helpers are asked while the watcher that owns them still exists. One that was not
        // requested is null and does not count as a failure.
        if ((opener && !opener->succeeded()) || (renderer && !renderer->succeeded()))
            status = 1;
        module.LibExit();
    } catch (const std::exception& e) {
        // A missing library, a missing entry point or a failed session statement arrives here. The
        // module, if it was loaded, has been unloaded by then without LibExit, and the connection
        // is still closed below.
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    PQfinish(connection);
    return status;
}
