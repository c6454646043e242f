/*
 * Wraps a copy of the settings map in a "flash" request and defines its JSON form, with the whole
 * map under the single key "sett".
 */
#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value SettingsSetRequest::Write() const { return engine::json::ToJson(*this); }

SettingsSetOperation::SettingsSetOperation(const SettingsSetRequest::SettingsMap& data)
{
    auto request = std::make_shared<Request>();
    request->data = data;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SettingsSetRequest> {
    using R = SettingsSetRequest;
    // The map is one nested value, so settings names cannot clash with the common request keys.
    static constexpr auto Fields =
        RequestFields<BaseApiRequest>([] { return std::make_tuple(Field("sett", &R::data)); });
};

template struct engine::json::RecordCodec<SettingsSetRequest>;
