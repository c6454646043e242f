/*
 * Answers what a player level gives, opens and charges, from its own record and the shared
 * catalogues under Game::Static. The car and train accessors read the optional order data and pass
 * its absence on as an empty result. GetAddedEntitiesCount compares each entity's allowed count at
 * this level with the one before, then filters by type and shop bookmark. The mappings at the end
 * tie the JSON keys to the fields, private ones included.
 */
#include "Static/GameLevels/GameLevel.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

#include <array>
#include <string_view>

namespace {

// Only the front entry counts as the price; further entries in the list are ignored.
std::optional<ItemCount> First(const std::vector<ItemCount>& prices)
{
    return prices.empty() ? std::nullopt : std::optional<ItemCount>(prices.front());
}

// The special buildings with the settings' field of their opening level.
struct LevelSpecialEntity {
    std::string_view Code;
    // A pointer to member, not a value: the level is read from the settings at each check, so the
    // table can be constexpr and still follow the loaded settings.
    int Settings::*Level;
};

// The size must match the entries. With fewer, the rest would hold an empty code and a null member
// pointer. Codes are compared letter for letter with ModelId.
constexpr std::array<LevelSpecialEntity, 10> LevelSpecialEntities{{
    {"RailwayStation", &Settings::LEVEL_NEED_TRAIN},
    {"career", &Settings::LEVEL_NEED_CAREER},
    {"academy", &Settings::LEVEL_NEED_ACADEMY},
    {"airship", &Settings::LEVEL_NEED_AIRSHIP},
    {"zoo_car", &Settings::LEVEL_NEED_ZOO},
    {"RaodSideShop", &Settings::LEVEL_NEED_MARKET},
    {"Community", &Settings::LEVEL_NEED_COMMUNITY},
    {"AnimalUpgrader", &Settings::LEVEL_NEED_ANIMAL_UPGRADER},
    {"Mine", &Settings::LEVEL_NEED_MINE},
    {"FishStorage", &Settings::LEVEL_NEED_FISH_STORAGE},
}};

// Types other than decor, road and border pass at once. Those three need a bookmark, and without a
// bookmark catalogue they are left out. Game::Static is used unchecked here, so the caller must
// have tested it.
bool IsAnnouncedOnLevelUp(const std::shared_ptr<Entity>& entity)
{
    const auto& type = entity->Type;
    if (type != "decor" && type != "road" && type != "border") {
        return true;
    }
    const auto* bookmarks = Game::Static->ShopBookmarks.get();
    return bookmarks != nullptr && bookmarks->GetShopBookmarkByEntityId(entity) != nullptr;
}

} // namespace

std::shared_ptr<Drop> GameLevel::GetDrop() const
{
    return Game::Static && Game::Static->Drops ? Game::Static->Drops->Get(dropId) : nullptr;
}

std::optional<int> GameLevel::CarOrderForceTime() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->deltm) : std::nullopt;
}

std::optional<ItemCount> GameLevel::CarOrderForce() const
{
    return _carOrderData ? First(_carOrderData->delItems) : std::nullopt;
}

std::optional<int> GameLevel::CarOrderForceTimeOrderLimit() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->deltmTimeLimit) : std::nullopt;
}

std::optional<int> GameLevel::CarOrderForceOrderLimit() const
{
    return _carOrderData ? std::optional<int>(_carOrderData->delItemCountTimeLimit) : std::nullopt;
}

std::optional<int> GameLevel::TrainOrderForceTime() const
{
    return _trainOrderData ? std::optional<int>(_trainOrderData->deltm) : std::nullopt;
}

std::optional<ItemCount> GameLevel::TrainOrderForde() const
{
    return _trainOrderData ? First(_trainOrderData->delItems) : std::nullopt;
}

std::vector<GameLevel::AddedEntity> GameLevel::GetAddedEntitiesCount() const
{
    std::vector<AddedEntity> added;
    // Without the previous level there is nothing to compare with, so the list stays empty.
    if (!Game::Static || !Game::Static->GameLevels || !Game::Static->Entities
        || Game::Static->GameLevels->Get(Id - 1) == nullptr) {
        return added;
    }
    const bool meta2 = Game::User && Game::User->Meta2Enabled;
    for (const auto& [id, entity] : *Game::Static->Entities->All) {
        if (entity->ModelId == "Museum" || (meta2 && entity->ModelId == "academy")) {
            continue;
        }
        const int previous = entity->GetCountByUserLevel(Id - 1);
        const int count = entity->GetCountByUserLevel(Id);
        // An entity allowed 2 at the previous level and 3 at this one is added as {entity, 2, 3};
        // 3 and 3 adds nothing. The count test comes first, so bookmarks are searched only for
        // entities that grow.
        if (previous < count && IsAnnouncedOnLevelUp(entity)) {
            added.push_back({entity, previous, count});
        }
    }
    return added;
}

bool GameLevel::IsSpecialEntity(const ::Entity& entity, int level)
{
    const auto* settings = Game::Static ? Game::Static->Settings.get() : nullptr;
    for (const auto& special : LevelSpecialEntities) {
        if (entity.ModelId == special.Code) {
            // Level -1 asks only whether the building is special and is answered before the
            // settings are touched, so it works without them. Other levels need them: the Mine at
            // level 7 is true only if LEVEL_NEED_MINE is 7.
            return level == -1 || (settings != nullptr && level == settings->*special.Level);
        }
    }
    return false;
}

template <>
struct engine::json::Mapping<GameLevel::CarOrderData> {
    using T = GameLevel::CarOrderData;
    // The two limit fields are read from the "time_order_" keys, while merging uses the member
    // names.
    static constexpr auto Fields = std::make_tuple(Field("deltm", &T::deltm), Field("in_it", &T::delItems),
        Field("time_order_pause", &T::deltmTimeLimit), Field("time_order_speedup_m2", &T::delItemCountTimeLimit));
};

template <>
struct engine::json::Mapping<GameLevel::TrainOrderData> {
    using T = GameLevel::TrainOrderData;
    // The time comes from "idle_tm" here, but from "deltm" in the car data.
    static constexpr auto Fields = std::make_tuple(Field("in_it", &T::delItems), Field("idle_tm", &T::deltm));
};

template <>
struct engine::json::Mapping<GameLevel> {
    using T = GameLevel;
    // The base class's fields are joined in front; leaving them out would lose what every
    // collection item reads.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(Field("exp", &T::Exp), Field("k", &T::Money1BankKoef), Field("carorderdata", &T::_carOrderData),
            Field("drop1", &T::dropId), Field("trainorderdata", &T::_trainOrderData)));
};

// These instantiations must stay below the Mapping specialisations they are built from.
template struct engine::json::RecordCodec<GameLevel::CarOrderData>;
template struct engine::json::RecordCodec<GameLevel::TrainOrderData>;
template struct engine::json::RecordCodec<GameLevel>;
