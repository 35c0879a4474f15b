/*
 * Gives the local time in naive form, from a replaceable function if one is set, else from the
 * system clock.
 */
#include "clock.h"

#include "db/data_type.h"

namespace platform {

namespace {
std::function<QDateTime()>& replacement()
{
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

QDateTime localNow()
{
    return replacement() ? db::naive(replacement()()) : db::naive(QDateTime::currentDateTime());
}

void setLocalClock(std::function<QDateTime()> clock) { replacement() = std::move(clock); }

}  // namespace platform
