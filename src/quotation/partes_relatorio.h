#pragma once

#include <QRectF>

namespace report { class Band; }

// Parts the purchase documents share.
// The company's logo in a band, read from the database the first time the band prints (takes
// the band's before-print handler).
void LogotipoDaEmpresa(report::Band& band, const QRectF& onde);
// The page footer of the purchase documents: "KOLMO - Sistemas Corporativos", the issue date and
// time, the page number.
void RodapeDocumento(report::Band& band, qreal largura);
