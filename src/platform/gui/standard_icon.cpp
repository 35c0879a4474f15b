/*
 * Caches the icons of the current application style by number and empties the cache when the style
 * changes.
 */
#include "standard_icon.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace platform {

QIcon standardIcon(QStyle::StandardPixmap figura)
{
    // QPointer becomes null when the style is destroyed, so no dangling pointer is compared.
    static QPointer<QStyle> estilo;
    static QHash<int, QIcon> lidos;
    if (estilo != QApplication::style()) {  // another style: its own images
        estilo = QApplication::style();
        lidos.clear();
    }
    auto lido = lidos.find(figura);
    if (lido == lidos.end())
        lido = lidos.insert(figura, estilo->standardIcon(figura));
    return *lido;
}

}  // namespace platform
