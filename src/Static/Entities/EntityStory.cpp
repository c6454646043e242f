#include "Static/Entities/EntityStory.h"

#include "Static/Entities/EntityParty.h"

#include "engine/json/RecordCodec.h"

std::optional<ItemCount> EntityStory::SlotPrice(int slotId) const
{
    const auto found = SlotPrices.find(slotId);
    if (found == SlotPrices.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.front();
}

std::optional<ItemCount> EntityStory::FirstInItem() const
{
    return InItems1.empty() ? std::nullopt : std::optional<ItemCount>(InItems1.front());
}

template <>
struct engine::json::Mapping<EntityStory> {
    using T = EntityStory;
    static constexpr auto Fields = std::tuple_cat(Mapping<Entity>::Fields,
        std::make_tuple(
            Field("x2", &T::_outerSizeX),
            Field("y2", &T::_outerSizeY),
            Field("x1", &T::InsideSizeX),
            Field("y1", &T::InsideSizeY),
            Field("energy", &T::EnergyCount),
            Field("out_items", &T::OutItems),
            Field("not_remove_after", &T::NotRemoveAfter).With(BoolConverter{}),
            Field("contract_slots", &T::ContractSlots),
            Field("slot_price", &T::SlotPrices),
            Field("run_speed", &T::RunSpeed),
            Field("anim", &T::AnimName),
            Field("animtype", &T::PlayerAnim),
            Field("rem_anim", &T::RemoveAnim),
            Field("stage_count", &T::StagesCount),
            Field("go_throw_objects", &T::GoThrowObjects).With(BoolConverter{}),
            Field("tutor_hand_clip", &T::TutorHandClip),
            Field("top_clip", &T::TopClip),
            Field("rem_anim_tm", &T::RemoveTime),
            Field("build_panel", &T::BuildPanel),
            Field("click_on_cloud_clear", &T::ClickOnCloudClearTime),
            Field("click_on_quest_available", &T::ClickOnQuestAvailableTime),
            Field("click_on_enough_items", &T::ClickOnEnoughItemsTime),
            Field("in_items", &T::InItems1)));
};

template struct engine::json::RecordCodec<EntityStory>;

// The party map's catalogue has the story entities' keys.
template <>
struct engine::json::Mapping<EntityParty> {
    static constexpr auto Fields = Mapping<EntityStory>::Fields;
};

template struct engine::json::RecordCodec<EntityParty>;
