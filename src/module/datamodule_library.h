#pragma once

#include "grid_localizer.h"
#include "platform/db/database.h"
#include "platform/gui/language_dispatcher.h"

#include <QObject>

// The module's shared data module: the database component every query names ("Data_Base"),
// the language dispatcher every translated form follows, and the grid texts' localizer.
class TDataModule_Library : public QObject {
    Q_OBJECT

public:
    explicit TDataModule_Library(QObject* parent = nullptr);

    db::Database Database1{db::kMainDatabase};
    platform::LanguageDispatcher siLangDispatcher_Main;
    GridLocalizer cxLocalizer;

    void DataModuleCreate();
    void Database1AfterConnect(db::Database& sender);
    void SetEmpresa(double codigoEmpresa);

    // The connection parameters before DBSync replaces them.
    static QStringList defaultParams();
};

extern TDataModule_Library* DataModule_Library;
