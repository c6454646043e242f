/*
 * Pairs the "change_area" request with an operation that takes both ends of the switch at once.
 */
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

    // Areas are optional strings here, whereas the other map requests carry them as integers.
    std::optional<std::string> FromArea;
    std::optional<std::string> FromUid;
    std::optional<std::string> ToArea;
    std::optional<std::string> ToUid;
};

ENGINE_JSON_RECORD(MapChangeIntentRequest);

class MapChangeIntentOperation : public BaseApiOperation<MapChangeIntentRequest> {
public:
    using Request = MapChangeIntentRequest;

    // The order is area then owner, first for the map left and then for the map entered. All four
    // share one type, so a swap compiles silently.
    MapChangeIntentOperation(std::optional<std::string> fromArea, std::optional<std::string> fromUid,
        std::optional<std::string> toArea, std::optional<std::string> toUid);
};
