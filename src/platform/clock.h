#pragma once

#include <QDateTime>
#include <functional>

namespace platform {

// The local clock of the workstation, as a wall-clock date-time without time zone (the form the
// database layer uses). Tests replace it; an empty function restores the real one.
QDateTime localNow();
void setLocalClock(std::function<QDateTime()> clock);

}  // namespace platform
