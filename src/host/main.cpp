// Host program: opens the database, hands the connection and the session parameters to the
// purchasing module and opens its screen, as the ERP does.
#include "module_library.h"
#include "session_rows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <libpq-fe.h>

namespace {

// Renders the module's open window to a PNG file and closes it (for machines without a display).
void renderWhenShown(const QString& file, int* status)
{
    QTimer::singleShot(200, [file, status] {
        QWidget* window = QApplication::activeModalWidget();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!window && w->isVisible())
                window = w;
        if (!window) {
            std::fprintf(stderr, "no window to render\n");
            *status = 1;
            return;
        }
        if (!window->grab().save(file))
            *status = 1;
        window->close();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Compra de Suprimentos"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Opens the purchasing screen on a database."));
    parser.addHelpOption();
    const QCommandLineOption conn(QStringLiteral("conn"), QStringLiteral("libpq connection string"), QStringLiteral("conninfo"));
    const QCommandLineOption library(QStringLiteral("library"), QStringLiteral("the module library"), QStringLiteral("path"),
                                     QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libcompras_suprimentos.so")));
    const QCommandLineOption language(QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English"), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("default company code"), QStringLiteral("code"), QStringLiteral("1"));
    const QCommandLineOption modeless(QStringLiteral("modeless"), QStringLiteral("open the screen without waiting for it"));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("render the screen to a PNG file and exit"), QStringLiteral("file"));
    parser.addOptions({conn, library, language, company, modeless, png});
    parser.process(app);

    PGconn* connection = PQconnectdb(parser.value(conn).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::fprintf(stderr, "%s", PQerrorMessage(connection));
        PQfinish(connection);
        return 1;
    }
    int status = 0;
    try {
        prepareSession(connection, parser.value(company));
        writeSessionRows(connection, {{QStringLiteral("LANGUAGE"), parser.value(language)},
                                      {QStringLiteral("DEFAULT COMPANY"), parser.value(company)},
                                      {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQdb(connection))},
                                      {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(connection))}});
        ModuleLibrary module(parser.value(library));
        module.DBSync(nullptr, connection, nullptr);
        if (parser.isSet(png))
            renderWhenShown(parser.value(png), &status);
        module.Ex_F_CotacaoCompra(nullptr, parser.isSet(modeless) ? 0 : 1);
        if (parser.isSet(modeless))
            app.exec();
        module.LibExit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = 1;
    }
    PQfinish(connection);
    return status;
}
