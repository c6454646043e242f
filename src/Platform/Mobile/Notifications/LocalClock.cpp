/*
 * Turns Unix times into local ones, using the injected offset source when there is one and the
 * system's zone otherwise.
 */
#include "Platform/Mobile/Notifications/LocalClock.h"

#include <ctime>
#include <utility>

namespace {

std::int64_t SystemOffset(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    return local.tm_gmtoff;
}

} // namespace

std::int64_t LocalClock::UtcOffset(std::int64_t unixSeconds)
{
    return _source ? _source(unixSeconds) : SystemOffset(unixSeconds);
}

std::string LocalClock::Format(std::int64_t unixSeconds)
{
    const std::time_t local = static_cast<std::time_t>(ToLocal(unixSeconds));
    std::tm parts{};
    // The offset is already added, so a UTC conversion is needed here; localtime_r would add the
    // zone twice. Time 0 with offset 7200 gives "1970-01-01 02:00:00".
    gmtime_r(&local, &parts);
    char text[32] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

void LocalClock::SetOffsetSource(OffsetSource source) { _source = std::move(source); }
