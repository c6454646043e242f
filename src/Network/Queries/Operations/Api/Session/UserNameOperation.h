#pragma once
// The player's profile data ("uname"): name, avatar, language and time zone,
// character and outfit, and the ids of the device's services. Each sender
// fills the keys it changes; every key is left out while it holds its default.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct UserNameRequest : BaseApiRequest {
    using Outfit = engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, std::int32_t>>;

    UserNameRequest() : BaseApiRequest("uname") {}
    engine::json::Value Write() const override;

    std::optional<Outfit> clothes;
    // The character's id.
    std::int32_t pers = 0;
    std::optional<std::string> fn;
    std::optional<std::string> ln;
    std::optional<std::string> advert_id;
    std::optional<std::string> fcm_token;
    std::optional<std::string> avatar;
    // The localisation's current locale code.
    std::optional<std::string> lang;
    // See UserNameOperation::TimeZone.
    std::int32_t tz = 0;
    // The install referrer.
    std::optional<std::string> ref;
};

ENGINE_JSON_RECORD(UserNameRequest);

class UserNameOperation : public BaseApiOperation<UserNameRequest> {
public:
    using Request = UserNameRequest;

    explicit UserNameOperation(const UserNameRequest& request);

    // "tz": the zone's base offset from UTC (daylight saving left out) in whole
    // minutes, negated and cut toward zero: UTC+03:00 gives -180, UTC-05:30 gives 330.
    static std::int32_t TimeZone(std::chrono::seconds baseUtcOffset);
    static std::int32_t LocalTimeZone();
};
