/*
 * Converts between clock time points and fractional Unix seconds, and works out the current day.
 * Both day functions round down to whole UTC days, so their day changes at midnight UTC, not at
 * the player's local midnight.
 */
#include "framework/TimeUtils.h"

#include <fmt/format.h>

using namespace std::chrono;

namespace TimeUtils {

double GetUnixTimestamp(Date date) {
    return duration<double>(date.time_since_epoch()).count();
}

double GetCurrentUnixTimestamp(seconds later) {
    return GetUnixTimestamp(system_clock::now() + later);
}

double GetCurrentDayUnixTimestamp() {
    return GetUnixTimestamp(floor<days>(system_clock::now()));
}

Date GetDateTimeFromUnixTime(double timestamp) {
    // The cast cuts off whatever part of the timestamp is finer than the clock's own tick.
    return Date(duration_cast<Date::duration>(duration<double>(timestamp)));
}

std::string GetCurrentDateString() {
    const year_month_day today(floor<days>(system_clock::now()));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(today.year()), static_cast<unsigned>(today.month()),
                       static_cast<unsigned>(today.day()));
}

}  // namespace TimeUtils
