#pragma once
// The request record of every game command sent to "api.php": the keys every
// command carries. Each key is left out while it holds its default; a batch
// clears the player's keys of its inner requests so only the batch carries them.
//
// A command's request derives from this class, passes its command name to the
// constructor, declares its own members and their keys with RequestFields and
// implements Write in one line (see Operations/Api/Cheat/CheatGetItemOperation.h).
// Records stay plain values: the player's keys are taken when the operation
// registers its record (TakeCommonValues), so a default record has no side effects.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/RequestFields.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class AdOptions;

class BaseApiRequest : public BaseRequest {
public:
    using AdvertParamsMap = engine::json::OrderedMap<std::string, engine::json::Value>;

    // The behaviour log's last window (ServerLogs.GetLastWindow); none while no
    // behaviour log is running.
    static inline std::function<std::optional<std::string>()> GetLastWindow;

    BaseApiRequest() = default;
    explicit BaseApiRequest(std::string action);

    // Reads the player's credentials, the adapter code, the version and the game
    // time; logs a warning for each missing link and leaves its keys out.
    void TakeCommonValues();

    // Stores the last window the player saw in "win".
    void PrepareToSend() override;
    // Clears "ver", "sn", "uid" and "auth_key", which only the batch carries.
    void SetAsMulti() override;
    engine::json::Value Write() const override;

    // Copies a watched advert's point, start time, type and parameters; null does nothing.
    void UpdateByAdOptions(const AdOptions* adOptions);

    // Given by the request manager to the top-level request of a POST.
    std::uint32_t Sequence = 0;
    std::optional<std::string> Uid;
    std::optional<std::string> AuthKey;
    std::optional<std::string> Action;
    std::optional<std::string> SocialNetwork;
    std::int64_t Time = 0;
    // No command fills it.
    std::int64_t Group = 0;
    std::optional<std::string> Version;
    // The last window the player saw, set when the request is sent.
    std::optional<std::string> LastWindow;
    std::int32_t tp = 0;
    std::int32_t adp_id = 0;
    std::int32_t stm = 0;
    std::optional<AdvertParamsMap> AdvertParams;
};

template <>
struct engine::json::Mapping<BaseApiRequest> {
    using R = BaseApiRequest;
    static constexpr auto Fields = std::make_tuple(
        Field("seq", &R::Sequence).OmitDefault(),
        Field("uid", &R::Uid),
        Field("auth_key", &R::AuthKey),
        Field("action", &R::Action),
        Field("sn", &R::SocialNetwork),
        Field("tm", &R::Time).OmitDefault(),
        Field("grp", &R::Group).OmitDefault(),
        Field("ver", &R::Version),
        Field("win", &R::LastWindow),
        Field("tp", &R::tp).OmitDefault(),
        Field("adp_id", &R::adp_id).OmitDefault(),
        Field("stm", &R::stm).OmitDefault(),
        Field("adp_params", &R::AdvertParams));
};
ENGINE_JSON_RECORD(BaseApiRequest);
