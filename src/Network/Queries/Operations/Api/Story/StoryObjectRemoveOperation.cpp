/*
 * Builds the "story_object_remove" command. The constructor fills one request from plain values
 * and up to two adverts, then hands it to the base operation. Write later turns it into JSON
 * through the field list at the end.
 */
#include "Network/Queries/Operations/Api/Story/StoryObjectRemoveOperation.h"

#include "engine/json/RecordCodec.h"

#include "Core/Ads/AdOptions.h"

#include <memory>

// Overridden here because *this has the derived type at this point, so ToJson writes this record's
// own keys even when called through a BaseApiRequest.
engine::json::Value StoryObjectRemoveRequest::Write() const { return engine::json::ToJson(*this); }

void StoryObjectRemoveRequest::UpdateByAdOptionsRemove(const AdOptions* adOptions)
{
    if (adOptions == nullptr) {
        return;
    }
    RemovePointId = adOptions->Adp_id;
    RemoveStartTime = adOptions->Stm;
    RemoveType = adOptions->Tp;
}

StoryObjectRemoveOperation::StoryObjectRemoveOperation(std::int32_t areaId, std::int32_t objectId,
    std::int32_t energy, std::int32_t playerX, std::int32_t playerY, std::int32_t itemsPriory,
    const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    auto request = std::make_shared<Request>();
    request->AreaId = areaId;
    request->ObjectId = objectId;
    request->Energy = energy;
    request->X = playerX;
    request->Y = playerY;
    request->ItemsPriory = itemsPriory;
    // The doubling advert, copied after, replaces the removal advert's parameters.
    if (adOptionsRemove != nullptr) {
        request->AdvertParams = adOptionsRemove->AdvertParams;
    }
    request->UpdateByAdOptions(adOptionsDouble);
    // Touches only the three Remove fields, so it cannot disturb the parameters chosen above; with
    // a null advert they stay 0.
    request->UpdateByAdOptionsRemove(adOptionsRemove);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StoryObjectRemoveRequest> {
    using R = StoryObjectRemoveRequest;
    // The first six keys have no OmitDefault, so an energy of 0 is still written. The "_rm" keys
    // are dropped at 0, so a removal without an advert carries none of them.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("id", &R::AreaId), Field("object_id", &R::ObjectId), Field("energy", &R::Energy),
            Field("x", &R::X), Field("y", &R::Y), Field("it_p", &R::ItemsPriory),
            Field("tp_rm", &R::RemoveType).OmitDefault(), Field("adp_id_rm", &R::RemovePointId).OmitDefault(),
            Field("stm_rm", &R::RemoveStartTime).OmitDefault());
    });
};

// Has to follow the Mapping: a specialisation must be declared before the first use that would
// instantiate it.
template struct engine::json::RecordCodec<StoryObjectRemoveRequest>;
