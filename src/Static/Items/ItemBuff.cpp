/*
 * Turns a booster record into an icon path and a localized description. The kind number looked up
 * from buff_type steers both: StaticInitialization derives BuffTarget from it, and GetDescription
 * uses that target to choose the items, entities or common text. StaticInitialization therefore
 * has to run once buff_type is filled and before a description is asked for; until then the common
 * text is used. The item and entity texts can fall back to the common one, which never calls back
 * into them.
 */
#include "Static/Items/ItemBuff.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "User/Buffs/UserBuffType.h"

#include <string_view>

namespace {

constexpr std::string_view DescriptionKey = "buff_type_desc_";
constexpr std::int64_t SecondsInHour = 3600;
constexpr std::int64_t SecondsInMinute = 60;

} // namespace

int ItemBuff::BuffType() const { return UserBuffType::GetIdByString(buff_type); }

// BuffTarget is neither a mapped JSON field nor a merge member, so it is derived here. A later
// change of buff_type does not reach it until this runs again.
void ItemBuff::StaticInitialization()
{
    int kind = BuffType();
    if (kind == UserBuffType::FIELDS) {
        BuffTarget = BuffTargetType::ForItems;
    } else if (kind == UserBuffType::PRODUCTION || kind == UserBuffType::FISH_PRODUCTION) {
        BuffTarget = BuffTargetType::ForEntities;
    } else {
        BuffTarget = BuffTargetType::NoTarget;
    }
}

std::string ItemBuff::Icon() const
{
    std::string icon = "img/icons/booster_icon_" + std::to_string(BuffType());
    return BuffSubType.empty() ? icon : icon + "_" + BuffSubType;
}

std::string ItemBuff::GetDescription(bool) const
{
    switch (BuffTarget) {
    case BuffTargetType::ForEntities: return GetEntitiesDescription();
    case BuffTargetType::ForItems: return GetItemsDescription();
    case BuffTargetType::NoTarget: break;
    }
    return GetCommonDescription();
}

std::string ItemBuff::GetDescNeedFor() const
{
    return GetDescription(true);
}

std::string ItemBuff::GetCommonDescription() const
{
    int kind = BuffType();
    std::string key = std::string(DescriptionKey) + std::to_string(kind);
    // The delivery text gets the duration alone, without Value, and its key ignores the subtype:
    // 7200 seconds give "2".
    if (kind == UserBuffType::DELIVERY) {
        return Game::Localize(key, {std::to_string(BuffTime / SecondsInHour)});
    }
    if (kind != UserBuffType::MINE && !BuffSubType.empty()) {
        key += "_" + BuffSubType;
    }
    // Integer division drops the remainder: 5400 seconds become 90 for a mine, but 1 for a kind
    // counted in hours.
    std::int64_t time = kind == UserBuffType::MINE ? BuffTime / SecondsInMinute : BuffTime / SecondsInHour;
    return Game::Localize(key, {std::to_string(Value), std::to_string(time)});
}

// An item's and an entity's name are the texts of "item_{id}" and "entity_{id}".
std::string ItemBuff::GetItemsDescription() const
{
    std::vector<std::string> names;
    for (int id : Items) {
        names.push_back(Game::Localize("item_" + std::to_string(id)));
    }
    return DescriptionOfNames(names);
}

std::string ItemBuff::GetEntitiesDescription() const
{
    // Fish production has the entity target too, but its text is given no names, so Entities is
    // not read.
    if (BuffType() == UserBuffType::FISH_PRODUCTION) {
        return GetCommonDescription();
    }
    std::vector<std::string> names;
    for (int id : Entities) {
        names.push_back(Game::Localize("entity_" + std::to_string(id)));
    }
    return DescriptionOfNames(names);
}

// One, two or three names have keys of their own; any other number falls back
// to the common description.
std::string ItemBuff::DescriptionOfNames(const std::vector<std::string>& names) const
{
    std::string key = std::string(DescriptionKey) + std::to_string(BuffType());
    if (names.size() == 1) {
        key += "_1";
    } else if (names.size() == 2) {
        key += "_2";
    } else if (names.size() != 3) {
        return GetCommonDescription();
    }
    // The names come first, so the position of the later parameters depends on their number: Value
    // is second after one name and fourth after three.
    std::vector<std::string> parameters = names;
    parameters.push_back(std::to_string(Value));
    parameters.push_back(std::to_string(BuffTime / SecondsInHour));
    return Game::Localize(key, parameters);
}

template <>
struct engine::json::Mapping<ItemBuff> {
    using T = ItemBuff;
    static constexpr auto Fields = std::tuple_cat(Mapping<Item>::Fields,
        std::make_tuple(
            Field("buff_type", &T::buff_type),
            Field("buff_sub_type", &T::BuffSubType),
            Field("tm", &T::BuffTime),
            Field("rarity", &T::Rarity),
            Field("item", &T::Items),
            Field("entities", &T::Entities)));
};

template struct engine::json::RecordCodec<ItemBuff>;
