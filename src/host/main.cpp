// Host program: opens the database and shows the purchasing screen.
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption connOption(QStringLiteral("conn"), QStringLiteral("libpq connection string"), QStringLiteral("conninfo"));
    QCommandLineOption pngOption(QStringLiteral("png"), QStringLiteral("render the screen to a PNG file and exit"), QStringLiteral("file"));
    parser.addOptions({connOption, pngOption});
    parser.process(app);

    try {
        auto connection = db::Connection::open(parser.value(connOption));
        db::registerDatabase(db::kMainDatabase, connection.get());
        db::Query query;
        query.setSqlText(QStringLiteral("select count(*) n from kolmo.kolmo_session"));
        query.open();
        QLabel window(QStringLiteral("Compra de Suprimentos\n(em construção)"));
        window.setAlignment(Qt::AlignCenter);
        window.resize(640, 400);
        window.setWindowTitle(QStringLiteral("Compra de Suprimentos"));
        if (parser.isSet(pngOption)) {
            window.show();
            return window.grab().save(parser.value(pngOption)) ? 0 : 1;
        }
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
