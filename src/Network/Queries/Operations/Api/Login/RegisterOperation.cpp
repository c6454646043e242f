/*
 * Fills a guest registration request and defines the JSON mappings of the request and its answer.
 * The constructor sets everything except the version, which PrepareToSend supplies as a separate
 * step. The answer's uid and auth key are mapped next to the base response fields.
 */
#include "Network/Queries/Operations/Api/Login/RegisterOperation.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

#include "engine/io/DeviceInfo.h"

#include <memory>
#include <utility>

// Reads the version when this hook runs, not at construction. Until then ver holds its initial
// value, so this must run before Write for the version to be included.
void RegisterRequest::PrepareToSend() { ver = Game::AppVersion; }

engine::json::Value RegisterRequest::Write() const { return engine::json::ToJson(*this); }

RegisterOperation::RegisterOperation(std::optional<std::string> network, const std::optional<std::string>& advertisingId,
    std::optional<std::string> flashUid, std::optional<std::string> flashAuthKey, std::optional<std::string> test)
{
    auto request = std::make_shared<Request>();
    request->sn = std::move(network);
    // The presence test guards the access to the string. Both none and "" leave the member unset,
    // while "abc" is copied, since the parameter is a const reference.
    if (advertisingId && !advertisingId->empty()) {
        request->advertising_id = advertisingId;
    }
    request->fl_uid = std::move(flashUid);
    request->fl_auth_key = std::move(flashAuthKey);
    request->model = engine::DeviceInfo::DeviceModel();
    request->test = std::move(test);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RegisterRequest> {
    using R = RegisterRequest;
    static constexpr auto Fields = std::make_tuple(Field("sn", &R::sn), Field("advertising_id", &R::advertising_id),
        Field("fl_uid", &R::fl_uid), Field("fl_auth_key", &R::fl_auth_key), Field("model", &R::model),
        Field("test", &R::test), Field("ver", &R::ver));
};

template <>
struct engine::json::Mapping<RegisterResponse> {
    using R = RegisterResponse;
    // The base fields are joined in explicitly; listing only uid and auth_key would drop the base
    // response's own fields from the mapping.
    static constexpr auto Fields = std::tuple_cat(
        Mapping<BaseResponse>::Fields, std::make_tuple(Field("uid", &R::uid), Field("auth_key", &R::auth_key)));
};

template struct engine::json::RecordCodec<RegisterRequest>;
template struct engine::json::RecordCodec<RegisterResponse>;
