/*
 * Sets the application's font, naming the families in order of preference.
 */
#include "screen_font.h"

#include <QApplication>
#include <QFont>

namespace platform {

void applyScreenFont()
{
    QApplication::setFont(QFont({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed")}, 8));
}

}  // namespace platform
