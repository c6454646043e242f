/*
 * Builds an "objupgr" request whose optional payment flags are written as the number 1 or not at
 * all.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectUpgradeOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapObjectUpgradeRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectUpgradeOperation::MapObjectUpgradeOperation(std::int32_t map_id, std::int32_t object_id, bool byWateringCan,
    bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    // The flags are stored as 1 or 0, and a 0 is the default that the mapping drops. With both
    // false only the two ids go out besides the common keys, which leaves the level's price as the
    // payment.
    request->WateringCan = byWateringCan ? 1 : 0;
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectUpgradeRequest> {
    using R = MapObjectUpgradeRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId),
            Field("watering_can", &R::WateringCan).OmitDefault(), Field("ticket", &R::Ticket).OmitDefault());
    });
};

template struct engine::json::RecordCodec<MapObjectUpgradeRequest>;
