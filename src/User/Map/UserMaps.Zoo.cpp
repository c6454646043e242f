// The zoo attraction queries of the player's maps.

#include "User/Map/UserMaps.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Museum/Collection.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectAttraction.h"
#include "User/Museum/UserCollection.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>

namespace {

// Borrowed from the catalogue, so the pointer must not be kept beyond it. Null means that no
// catalogue is loaded, which callers tell apart from an empty list.
const std::vector<std::shared_ptr<EntityProduction>>* ZooAttractionEntities()
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? &Game::Static->Entities->ZooAttractionsEntities
                                                                        : nullptr;
}

} // namespace

bool UserMaps::canGetAnyZooAttractionReward()
{
    const auto* attractions = ZooAttractionEntities();
    UserMap* zoo = Zoo();
    if (attractions == nullptr || zoo == nullptr) {
        return false;
    }
    // Scans the zoo once per catalogue attraction and stops at the first finished slot. Objects
    // are matched by exact entity id, and one without an entity is passed over.
    return std::any_of(attractions->begin(), attractions->end(), [zoo](const auto& entity) {
        const auto found = zoo->FindMapObject<UserMapObjectAttraction>([&entity](UserMapObjectAttraction& object) {
            return object.Entity != nullptr && object.Entity->Id == entity->Id && object.hasCompletedSlots();
        });
        return found != nullptr;
    });
}

bool UserMaps::isAttractionCollectionBuild(const UserCollection& collection)
{
    const auto unlockItem = collection.CollectionData != nullptr ? collection.CollectionData->AttractionUnlockItem() : nullptr;
    const auto* attractions = ZooAttractionEntities();
    // Zoo() can create the map as a side effect, so it is called only when there is an unlock item
    // and a catalogue to search. A null zoo then stands for all three failures.
    UserMap* zoo = unlockItem != nullptr && attractions != nullptr ? Zoo() : nullptr;
    if (zoo == nullptr) {
        return false;
    }
    return std::any_of(attractions->begin(), attractions->end(), [zoo, &unlockItem](const auto& entity) {
        // The build item links the two sides: the attraction counts only if it is built with the
        // very item that the collection unlocks.
        if (entity->ZooBuildItem == nullptr || entity->ZooBuildItem->Id != unlockItem->Id) {
            return false;
        }
        // Matches by model id, so an object holding another entity record of the same model counts
        // too. Level 1 fails the test and level 2 passes.
        const auto built = zoo->FindMapObject<UserMapObject>([&entity](const UserMapObject& object) {
            return object.Entity != nullptr && object.Entity->ModelId == entity->ModelId && object.Level != nullptr
                && object.Level->Id > 1;
        });
        return built != nullptr;
    });
}

MapObject* UserMaps::getCanBuildZooAttraction()
{
    const auto* attractions = ZooAttractionEntities();
    UserMap* zoo = Zoo();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (attractions == nullptr || zoo == nullptr || items == nullptr) {
        return nullptr;
    }
    // Catalogue order decides. If the player holds the items of the first and second attractions,
    // and the first is at level 2 but the second at level 1, the second is chosen.
    for (const auto& entity : *attractions) {
        if (entity->ZooBuildItem == nullptr || items->GetCountFromAreaAndMain(entity->ZooBuildItem->Id, false, zoo->Area().Id) <= 0) {
            continue;
        }
        const auto ruin = zoo->GetUserMapObjectByModelId<UserMapObject>(entity->ModelId);
        if (ruin != nullptr && ruin->Level != nullptr && ruin->Level->Id == 1) {
            // The search ends at this ruin even when the current map does not show it; later
            // attractions are not tried and the result is null.
            MapBase* map = Game::Map();
            return map != nullptr ? map->GetByUserMapObject(*ruin) : nullptr;
        }
    }
    return nullptr;
}
