#include "Network/Queries/Operations/Api/Session/UserNameOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<UserNameRequest> {
    using R = UserNameRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("clothes", &R::clothes), Field("pers", &R::pers).OmitDefault(),
            Field("fn", &R::fn), Field("ln", &R::ln), Field("advert_id", &R::advert_id),
            Field("fcm_token", &R::fcm_token), Field("avatar", &R::avatar), Field("lang", &R::lang),
            Field("tz", &R::tz).OmitDefault(), Field("ref", &R::ref));
    });
};

template struct engine::json::RecordCodec<UserNameRequest>;
