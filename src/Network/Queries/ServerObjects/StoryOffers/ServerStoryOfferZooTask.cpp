/*
 * Ties a zoo task and its nested animal data to their JSON keys and instantiates a codec for both.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferZooTask.h"

#include "engine/json/RecordCodec.h"

// The task's "data" field holds this record, so it needs a mapping of its own.
template <>
struct engine::json::Mapping<ServerStoryOfferZooTask::OfferData> {
    using T = ServerStoryOfferZooTask::OfferData;
    static constexpr auto Fields = std::make_tuple(Field("animal_type", &T::AnimalTypeId));
};

template <>
struct engine::json::Mapping<ServerStoryOfferZooTask> {
    using T = ServerStoryOfferZooTask;
    // Unlike in the workshop's task, "eid" fills EntityId here; the reward is the item count under
    // "its".
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("in_items", &T::InItems),
        Field("island", &T::Island),
        Field("data", &T::Data),
        Field("status", &T::Status),
        Field("its", &T::Reward));
};

template struct engine::json::RecordCodec<ServerStoryOfferZooTask::OfferData>;
template struct engine::json::RecordCodec<ServerStoryOfferZooTask>;
