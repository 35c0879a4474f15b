#pragma once

#include "framework/loading.h"

#include <QColor>

// While it lives, the wait window covers the map with its message (released however the work
// ends).
class EsperaMapa {
public:
    EsperaMapa(QWidget* mapa, const QString& mensagem) { loading_.ExecutaLoading(mapa, mensagem, Qt::black, 170); }

private:
    TF_Loading loading_;
};
