/*
 * Works out the storage level a stack of tickets leads to, from the item's entity and the matching
 * object on the player's maps.
 */
#include "User/StorageTicketGain.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

std::optional<StorageTicketGain> StorageTicketGain::Of(const ItemCount& tickets)
{
    std::shared_ptr<Item> item = tickets.GetItem();
    if (!item || !item->IsBuildTicketUpgrade() || !item->EntityUpgradeId || !Game::Static || !Game::Static->Entities
        || !Game::User || !Game::User->Maps) {
        return std::nullopt;
    }
    std::shared_ptr<Entity> entity = Game::Static->Entities->Get(*item->EntityUpgradeId);
    if (!entity) {
        return std::nullopt;
    }
    // Searched by model id over all areas, so the storage's level is found wherever it stands.
    UserMaps::ObjectPtr placed = Game::User->Maps->GetMapObjectByEntityModelId(entity->ModelId, UserMaps::ALL_AREAS);
    if (!placed || !placed->Level) {
        return std::nullopt;
    }
    // Each ticket is worth one level: level 3 with 2 tickets asks for 5, and if there is no level
    // 5 the last level is taken.
    std::shared_ptr<const EntityLevel> target = entity->GetLevelById(placed->Level->Id + tickets.Count);
    if (!target) {
        target = entity->GetLastLevel();
    }
    return StorageTicketGain{placed->Level, target ? target : placed->Level};
}

int StorageTicketGain::ExtraSlots() const { return Target->MaxSlots - Current->MaxSlots; }
