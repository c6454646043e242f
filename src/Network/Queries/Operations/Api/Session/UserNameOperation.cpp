#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"

#include <ctime>
#include <memory>

engine::json::Value UserNameRequest::Write() const { return engine::json::ToJson(*this); }

UserNameOperation::UserNameOperation(const UserNameRequest& request)
{
    SetRequestObject(std::make_shared<Request>(request));
}

std::int32_t UserNameOperation::TimeZone(std::chrono::seconds baseUtcOffset)
{
    return static_cast<std::int32_t>(-std::chrono::duration_cast<std::chrono::minutes>(baseUtcOffset).count());
}

// POSIX keeps the standard-time offset, in seconds west of UTC, in `timezone`.
std::int32_t UserNameOperation::LocalTimeZone()
{
    tzset();
    return TimeZone(std::chrono::seconds(-timezone));
}
