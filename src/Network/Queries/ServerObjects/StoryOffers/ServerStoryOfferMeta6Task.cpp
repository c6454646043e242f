/*
 * Maps a task of the sixth meta event to JSON and turns its raw id-and-count entries into typed
 * counts. A task keeps the entries with optional keys; Items and Entities convert them on demand
 * through one shared helper and build a new list on each call. The mappings supply the fields for
 * the codecs instantiated at the end.
 */
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6Task.h"

#include "engine/json/RecordCodec.h"

using DataItem = ServerStoryOfferMeta6Task::TaskData::DataItem;

namespace {

// An entry that does not convert stays as an empty place, so result positions match source
// positions: entries with id 5, count 2 and id 7, no count give ItemCount(5, 2) and then nullopt.
// An absent list gives nullopt, while an empty one gives an empty list.
template <class Count>
std::optional<std::vector<std::optional<Count>>> Convert(
    const std::optional<std::vector<DataItem>>& entries, std::optional<Count> (DataItem::*convert)() const)
{
    if (!entries) {
        return std::nullopt;
    }
    std::vector<std::optional<Count>> counts;
    counts.reserve(entries->size());
    for (const auto& entry : *entries) {
        counts.push_back((entry.*convert)());
    }
    return counts;
}

} // namespace

std::optional<ItemCount> DataItem::ToItemCount() const
{
    // Only absence is tested, so a count of 0 still gives an ItemCount.
    if (!ItemId || !Count) {
        return std::nullopt;
    }
    return ItemCount(*ItemId, *Count);
}

std::optional<EntityCount> DataItem::ToEntityCount() const
{
    if (!ItemId || !Count) {
        return std::nullopt;
    }
    // The entity's id also arrives in ItemId, as both lists share one entry type; the last member
    // is left at its empty value.
    return EntityCount{*ItemId, *Count, {}};
}

std::optional<std::vector<std::optional<ItemCount>>> ServerStoryOfferMeta6Task::TaskData::Items() const
{
    return Convert(items, &DataItem::ToItemCount);
}

std::optional<std::vector<std::optional<EntityCount>>> ServerStoryOfferMeta6Task::TaskData::Entities() const
{
    return Convert(entities, &DataItem::ToEntityCount);
}

template <>
struct engine::json::Mapping<ServerStoryOfferMeta6Task::TaskData::DataItem> {
    using T = ServerStoryOfferMeta6Task::TaskData::DataItem;
    static constexpr auto Fields = std::make_tuple(
        Field("id", &T::ItemId),
        Field("cnt", &T::Count));
};

template <>
struct engine::json::Mapping<ServerStoryOfferMeta6Task::TaskData> {
    using T = ServerStoryOfferMeta6Task::TaskData;
    // Here "its" is a list of needed items; in the task's own mapping the same key is the single
    // reward.
    static constexpr auto Fields = std::make_tuple(
        Field("its", &T::items),
        Field("entity", &T::entities));
};

template <>
struct engine::json::Mapping<ServerStoryOfferMeta6Task> {
    using T = ServerStoryOfferMeta6Task;
    static constexpr auto Fields = std::make_tuple(
        Field("eid", &T::EntityId),
        Field("in_items", &T::InItems),
        Field("island", &T::Island),
        Field("status", &T::Status),
        Field("data", &T::Data),
        Field("its", &T::Reward));
};

template struct engine::json::RecordCodec<ServerStoryOfferMeta6Task::TaskData::DataItem>;
template struct engine::json::RecordCodec<ServerStoryOfferMeta6Task::TaskData>;
template struct engine::json::RecordCodec<ServerStoryOfferMeta6Task>;
