/*
 * Ties a workshop task's JSON keys to its members and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshopTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferWorkshopTask> {
    using T = ServerStoryOfferWorkshopTask;
    // The reward has two separate optional forms, an entity id under "eid" and an item count under
    // "its".
    static constexpr auto Fields = std::make_tuple(
        Field("island", &T::Island),
        Field("eid", &T::RewardEntityID),
        Field("its", &T::RewardItem),
        Field("status", &T::Status));
};

template struct engine::json::RecordCodec<ServerStoryOfferWorkshopTask>;
