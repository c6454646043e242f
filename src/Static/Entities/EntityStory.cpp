/*
 * Answers what a story object asks for, what its slots cost, where it may stand and how it is
 * named, from its catalogue record and the live state reached through Game. HoldsSecondList
 * decides the payment side: InItems and ItemsPriory both ask it, so list and number agree as long
 * as the player's holdings and the shown map stay the same. Nothing is cached; texts and tiles are
 * looked up on each call. The JSON keys at the end serve party entities too.
 */
#include "Static/Entities/EntityStory.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Entities/EntityParty.h"
#include "User/GameChecks.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>

namespace {

// Gives 0 when no map is shown, so the item check can still be made.
int ShownMapAreaId()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : 0;
}

// Only asks: the map reads the current list of every object as it loads, and
// lacking the alternative list is no reason to open the bank or the energy shop.
bool HoldsSecondList(const EntityStory& entity)
{
    // The presence test must come first, since the list is dereferenced in the call. Without
    // Game::Checks the answer is false and the first list applies.
    return entity.InItems2 && Game::Checks != nullptr
        && Game::Checks->EnoughItems(*entity.InItems2, 1, ShownMapAreaId(), false, false);
}

} // namespace

// Returns a reference into this entity, so it must not outlive it. A later call may return the
// other list, so take the list once when several steps depend on it.
const std::vector<ItemCount>& EntityStory::InItems() const { return HoldsSecondList(*this) ? *InItems2 : InItems1; }

// Has to use the same test as InItems, or the number sent would name a list other than the one in
// force.
int EntityStory::ItemsPriory() const { return HoldsSecondList(*this) ? 2 : 0; }

std::string EntityStory::Name() const { return Game::Localize(LocalizationNameKey()); }

// The name is localised first, then passed as the parameter of the description text.
std::string EntityStory::StoryDescription() const { return Game::Localize(LocalizationDescriptionKey(), {Name()}); }

std::string EntityStory::StoryDescription2() const { return Game::Localize(LocalizationDescription2Key(), {Name()}); }

std::vector<TileBaseType> EntityStory::GetAvailableTiles() const
{
    // A missing key and an empty list differ: the first gives Ground, the second no tiles at all.
    if (!AvailableTileIds) {
        return {TileBaseType::Ground};
    }
    const BasePrefabs* prefabs = Game::BasePrefabs.Get();
    std::vector<TileBaseType> tiles;
    for (const int id : *AvailableTileIds) {
        // Without the prefabs each id counts as Unknown and is dropped, so the result is empty and
        // does not fall back to Ground.
        const TileBaseType tile = prefabs != nullptr ? prefabs->GetTileById(id) : TileBaseType::Unknown;
        if (tile != TileBaseType::Unknown) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

std::optional<ItemCount> EntityStory::SlotPrice(int slotId) const
{
    const auto found = SlotPrices.find(slotId);
    // A slot listed with an empty price list counts as not sold, which also keeps front() below
    // valid.
    if (found == SlotPrices.end() || found->second.empty()) {
        return std::nullopt;
    }
    return found->second.front();
}

// Reads the first list even while InItems returns the second, so the answer does not depend on
// what the player holds.
std::optional<ItemCount> EntityStory::FirstInItem() const
{
    return InItems1.empty() ? std::nullopt : std::optional<ItemCount>(InItems1.front());
}

template <>
struct engine::json::Mapping<EntityStory> {
    using T = EntityStory;
    // The base entity's fields come first, then the story's own. The outer sizes are private and
    // reachable here through the friend declaration.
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
            Field("auto_click_lock_time", &T::AutoClickLockTime),
            Field("init_contract", &T::InitContract).With(BoolConverter{}),
            Field("no_content", &T::NoContent).With(BoolConverter{}),
            Field("can_place_bomb", &T::CanPlaceDynamite).With(BoolConverter{}),
            Field("available_tiles", &T::AvailableTileIds),
            Field("in_items", &T::InItems1),
            Field("in_items2", &T::InItems2)));
};

template struct engine::json::RecordCodec<EntityStory>;

// The party map's catalogue has the story entities' keys.
template <>
struct engine::json::Mapping<EntityParty> {
    // Shares the whole field list, so a key added for story entities is read for party ones as
    // well.
    static constexpr auto Fields = Mapping<EntityStory>::Fields;
};

template struct engine::json::RecordCodec<EntityParty>;
