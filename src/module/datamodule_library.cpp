/*
 * Sets up the module's main database connection and prepares every session opened through it. The
 * constructor installs the default parameters and the after-connect callback, then loads the grid
 * translations. After a connection, the callback takes the application role, sets the NLS
 * parameters and selects the company, whose code it reads back from the connection's own
 * parameters.
 */
#include "datamodule_library.h"

#include "platform/db/query.h"
#include "platform/display_format.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* parent) : QObject(parent)
{
    Database1.setParams(defaultParams());
    Database1.afterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
    DataModuleCreate();
}

QStringList TDataModule_Library::defaultParams()
{
    // Server, user and password are read from the settings at each call. DEFAULT COMPANY is no
    // login data: Database1AfterConnect reads it once the session is open.
    return {
        QStringLiteral("SERVER NAME=") + platform::setting(QStringLiteral("database/server_name")),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + platform::setting(QStringLiteral("database/user_name")),
        QStringLiteral("PASSWORD=") + platform::setting(QStringLiteral("database/password")),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

void TDataModule_Library::DataModuleCreate()
{
    // The translation file is optional. Without it the localizer stays inactive and its text()
    // hands back each caller's fallback.
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(file))
        return;
    cxLocalizer.loadFromFile(file);
    cxLocalizer.setLanguage(1);
    cxLocalizer.setActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender)
{
    db::Query query;
    // The server checks that the login user may take the application role.
    query.setSqlText(QStringLiteral("SET ROLE KOLMO_USER"));
    // The role comes first, so that the calls after it run with that role's privileges.
    query.execSql();
    query.setSqlText(QStringLiteral("CALL KOLMO.SET_NLS_PARAMETERS()"));
    query.execSql();
    double empresa = 1;
    // A value that does not parse selects company 1, whatever the failed parse left in the
    // variable.
    if (!platform::parseFloat(sender.param(QStringLiteral("DEFAULT COMPANY")), &empresa))
        empresa = 1;
    SetEmpresa(empresa);
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    db::Query query;
    query.setSqlText(QStringLiteral("CALL KOLMO.PKG_KOLMO__SET_EMPRESA(:empresa)"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.execSql();
}
