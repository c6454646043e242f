/*
 * Builds the dynamite request from the player's cell, the dynamite object, the energies and
 * optional advert options, then maps it to JSON. StoryBombObject turns the energies into the
 * records sent under "objs".
 */
#include "Network/Queries/Operations/Api/Story/StoryObjectBlowOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryObjectBlowRequest::Write() const { return engine::json::ToJson(*this); }

// The coordinates come after the energies and before the object id; as they are all plain
// integers, a wrong order would compile.
StoryObjectBlowOperation::StoryObjectBlowOperation(std::int32_t areaId, const StoryBombObject::Energies& objects,
    std::int32_t playerX, std::int32_t playerY, std::int32_t objectId, std::int32_t itemsPriory,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->X = playerX;
    request->Y = playerY;
    request->ObjectId = objectId;
    // The request gets its own map, so it does not depend on the caller's `objects` afterwards.
    request->Objects = StoryBombObject::FromEnergies(objects);
    request->ItemsPriory = itemsPriory;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryObjectBlowRequest> {
    using R = StoryObjectBlowRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("x", &R::X), Field("y", &R::Y),
            Field("object_id", &R::ObjectId), Field("objs", &R::Objects), Field("it_p", &R::ItemsPriory));
    });
};

template struct engine::json::RecordCodec<StoryObjectBlowRequest>;
