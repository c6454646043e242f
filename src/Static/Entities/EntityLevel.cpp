/*
 * Resolves what a level refers to by id. Drops and items are looked up in the static catalogue on
 * each call, so they are null until it is loaded, while slot prices are searched in the level
 * itself.
 */
#include "Static/Entities/EntityLevel.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Drop> EntityLevel::Drop() const
{
    // An unset drop is told apart from a drop id of 0, which would still be looked up.
    if (!rmdrop || !Game::Static || !Game::Static->Drops) {
        return nullptr;
    }
    return Game::Static->Drops->Get(*rmdrop);
}

// The pointer leads into SlotPrices, so it is valid only while that vector stays unchanged and the
// level lives. If an id occurs twice, the first price wins.
const EntitySlotPrice* EntityLevel::GetSlotPriceById(int id) const
{
    if (!SlotPrices) {
        return nullptr;
    }
    for (const auto& price : *SlotPrices) {
        if (price.Id == id) {
            return &price;
        }
    }
    return nullptr;
}

std::shared_ptr<Item> EntityLevel::GetUpgradeBonusItem() const
{
    if (!Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(UpgradeBonusItem);
}

template <>
struct engine::json::Mapping<EntityLevel> {
    using T = EntityLevel;
    static constexpr auto Fields = std::make_tuple(
        Field("it_bld", &T::BuildItems),
        Field("bldtm", &T::BuildTime),
        Field("it_rm", &T::RemoveItems),
        Field("rm_energy", &T::RemoveEnergy),
        Field("slots", &T::MaxSlots),
        Field("skin_slots", &T::SkinSlotsBonus),
        Field("incprice", &T::incprice),
        Field("tm", &T::tm),
        Field("sulvl", &T::UserLevel),
        Field("it_force", &T::BuildSpeedUpPrice),
        Field("free_force", &T::FreeBuildSpeedUp).With(BoolConverter{}),
        Field("advert_id", &T::BuildSpeedUpAdvId),
        Field("advert_time", &T::BuildSpeedUpAdvTime),
        Field("slotprice", &T::SlotPrices),
        Field("rmdrop1", &T::rmdrop),
        Field("animals", &T::animals),
        Field("watering_can", &T::UpgradeBonusItem));
};

template struct engine::json::RecordCodec<EntityLevel>;
