/*
 * Maps a meta event task and its nested data item to their JSON keys, one table for each, and
 * instantiates a codec for both.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5Task.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryOfferMeta5Task::DataItem> {
    using T = ServerStoryOfferMeta5Task::DataItem;
    // Three ids stand side by side here: "eid" for the entity, "id" for the item and "aid" for the
    // action.
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("id", &T::ItemId),
        Field("aid", &T::ActionId),
        Field("cnt", &T::Count));
};

template <>
struct engine::json::Mapping<ServerStoryOfferMeta5Task> {
    using T = ServerStoryOfferMeta5Task;
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("in_items", &T::InItems),
        Field("island", &T::Island),
        Field("status", &T::Status),
        Field("data", &T::Data),
        Field("its", &T::Reward));
};

// Both tables must stand above these lines, since a specialization has to be declared before its
// first use.
template struct engine::json::RecordCodec<ServerStoryOfferMeta5Task::DataItem>;
template struct engine::json::RecordCodec<ServerStoryOfferMeta5Task>;
