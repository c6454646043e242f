/*
 * Maps one circus task to its keys and instantiates its codec. The reward is under "its", easily
 * confused with "in_items", the items to hand in.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircusTask.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferCircusTask> {
    using T = ServerStoryOfferCircusTask;
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("in_items", &T::InItems),
        Field("island", &T::Island),
        Field("status", &T::Status),
        Field("its", &T::RewardItem));
};

template struct engine::json::RecordCodec<ServerStoryOfferCircusTask>;
