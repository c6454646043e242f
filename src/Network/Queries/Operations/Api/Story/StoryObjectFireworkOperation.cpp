/*
 * Builds the firework form of the "story_bomb" command. It follows the dynamite request, but sends
 * the bomb id as "air_balloon" and has neither "object_id" nor "it_p".
 */
#include "Network/Queries/Operations/Api/Story/StoryObjectFireworkOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value StoryObjectFireworkRequest::Write() const { return engine::json::ToJson(*this); }

StoryObjectFireworkOperation::StoryObjectFireworkOperation(std::int32_t areaId,
    const StoryBombObject::Energies& objects, std::int32_t playerX, std::int32_t playerY, std::int32_t bombId,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->X = playerX;
    request->Y = playerY;
    request->BombId = bombId;
    // Each energy is wrapped in a record, so object 7 with energy 30 is held as 7 with an Energy
    // of 30.
    request->Objects = StoryBombObject::FromEnergies(objects);
    // Applied before the request is handed over, so the advert data is in place when the operation
    // receives it.
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryObjectFireworkRequest> {
    using R = StoryObjectFireworkRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("x", &R::X), Field("y", &R::Y),
            Field("air_balloon", &R::BombId), Field("objs", &R::Objects));
    });
};

template struct engine::json::RecordCodec<StoryObjectFireworkRequest>;
