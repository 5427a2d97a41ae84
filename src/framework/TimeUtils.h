#pragma once

#include <chrono>
#include <string>

// Wall-clock time as seconds since 1970, in UTC.
namespace TimeUtils {

using Date = std::chrono::system_clock::time_point;

double GetUnixTimestamp(Date date);
double GetCurrentUnixTimestamp(std::chrono::seconds later = {});
// The midnight that began today.
double GetCurrentDayUnixTimestamp();
Date GetDateTimeFromUnixTime(double timestamp);
// "2026-12-26".
std::string GetCurrentDateString();

}  // namespace TimeUtils
