#pragma once
// Announces a switch from one map to another: the area and owner left and
// entered.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

struct MapChangeIntentRequest : BaseApiRequest {
    MapChangeIntentRequest() : BaseApiRequest("change_area") {}
    engine::json::Value Write() const override;

    std::optional<std::string> FromArea;
    std::optional<std::string> FromUid;
    std::optional<std::string> ToArea;
    std::optional<std::string> ToUid;
};

template <>
struct engine::json::Mapping<MapChangeIntentRequest> {
    using R = MapChangeIntentRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("from_area", &R::FromArea), Field("from_uid", &R::FromUid),
            Field("to_area", &R::ToArea), Field("to_uid", &R::ToUid));
    });
};

class MapChangeIntentOperation : public BaseApiOperation<MapChangeIntentRequest> {
public:
    using Request = MapChangeIntentRequest;

    MapChangeIntentOperation(std::optional<std::string> fromArea, std::optional<std::string> fromUid,
        std::optional<std::string> toArea, std::optional<std::string> toUid);
};
