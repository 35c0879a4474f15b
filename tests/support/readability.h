#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// Every text a window shows cut short, as "object: text", measured with the font each text is
// drawn in against the room its widget or grid column gives it:
// - in a grid: each shown column's caption and footer, and the numbers, dates, buttons and texts
//   the column keeps whole in the rows in sight; a column wider than the grid's viewport;
// - the texts of the shown buttons, check boxes, radio buttons, combo boxes and labels.
// Widgets hidden by their parents are left out; a widget merely scrolled out of sight counts.
QStringList cutTexts(const QWidget& window);

}  // namespace testsupport
