#pragma once
// The base of every answer record: the error and warning texts, the version the
// server requires, its clock and the session keys. Absent members keep their
// defaults and are left out when the record is written.

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class BaseResponse {
public:
    BaseResponse() = default;
    BaseResponse(const BaseResponse&) = default;
    BaseResponse& operator=(const BaseResponse&) = default;
    BaseResponse(BaseResponse&&) = default;
    BaseResponse& operator=(BaseResponse&&) = default;
    virtual ~BaseResponse() = default;

    // After the line was read: keeps the parse time, sets the game clock from "tm"
    // and stores "fstssk" as the game's session key. Overrides call this version too.
    virtual void OnParsed(std::string_view line, float parseTime);

    // Non-empty when the command failed.
    std::string Error;
    std::string Warning;
    // The application version the server requires.
    std::string Version;
    // The server's time, Unix seconds.
    std::int64_t TimeStamp = 0;
    // The session key the server holds for this player.
    std::optional<std::int32_t> Ssk;
    // A new session key handed out by the server.
    std::optional<std::int32_t> Fstssk;
    // Seconds spent reading this answer line; not part of the wire.
    float ParseTime = 0.0f;
};

template <>
struct engine::json::Mapping<BaseResponse> {
    using R = BaseResponse;
    static constexpr auto Fields = std::make_tuple(
        Field("error", &R::Error).OmitDefault(),
        Field("warn", &R::Warning).OmitDefault(),
        Field("fv", &R::Version).OmitDefault(),
        Field("tm", &R::TimeStamp).OmitDefault(),
        Field("ssk", &R::Ssk),
        Field("fstssk", &R::Fstssk));
};
ENGINE_JSON_RECORD(BaseResponse);
