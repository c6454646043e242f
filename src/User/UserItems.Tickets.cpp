// The inventory's tickets: storage tickets upgrade the building they name at
// once, pen-slot tickets buy animals for the pens they were bought for first.

#include "User/UserItems.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

// Null stands for a ticket that names no building as well as for static data not yet loaded; the
// ticket checks do nothing in either case.
std::shared_ptr<Entity> TicketUpgradedEntity(const Item& item)
{
    if (!item.EntityUpgradeId || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    return Game::Static->Entities->Get(*item.EntityUpgradeId);
}

// The new animal's product is ready at once; a pen on screen shows it.
void StartTicketAnimal(UserMapObjectCote& house, UserMapObjectSlot* slot)
{
    const MapBase* map = Game::Map();
    if (auto* cote = map != nullptr ? dynamic_cast<MapObjectCote*>(map->GetByUserMapObject(house)) : nullptr) {
        // The map object starts the contract when the pen is on screen, and the return keeps the
        // fallback below from starting a second one.
        cote->UpdateAnimals(false);
        cote->RunInstantFakeContract(slot);
        return;
    }
    auto entity = house.ProductionEntity();
    if (entity != nullptr && !entity->Contracts.empty()) {
        house.RunInstantFakeContract(entity->Contracts.front(), slot);
    }
}

} // namespace

// Goes over the tickets already held, where AddItems looks at the one just added.
void UserItems::CheckBuildTickets()
{
    CheckStorageUpgrade();
    CheckCoteSlotBuyTickets();
}

void UserItems::CheckStorageUpgrade()
{
    // The list may hold tickets with a count of 0, which the check passes over. It is a copy, so
    // upgrades may change the counts while the loop runs.
    for (const auto& item : GetAllAvailableItemsByType("storage_ticket", Areas::FARM)) {
        CheckBuildUpgradeByItem(*item);
    }
}

void UserItems::CheckCoteSlotBuyTickets()
{
    for (const auto& item : GetAllAvailableItemsByType("animal_slot_ticket", Areas::FARM)) {
        CheckCoteSlotBuyByItem(*item);
    }
}

// Each ticket buys at most one level. The number is read once and counted down here: with 3
// tickets and 2 levels left, UpgradeForItem is called twice and the loop ends for want of a next
// level.
void UserItems::CheckBuildUpgradeByItem(const Item& item)
{
    int tickets = GetCount(item.Id, false, Areas::FARM);
    UserData* owner = Owner();
    auto entity = TicketUpgradedEntity(item);
    if (tickets < 1 || entity == nullptr || owner == nullptr || owner->Maps == nullptr) {
        return;
    }
    auto building = owner->Maps->GetMapObjectByEntityModelId(entity->ModelId, UserMaps::ALL_AREAS);
    // A refused upgrade keeps the ticket: stop rather than ask again.
    while (building != nullptr && tickets > 0 && building->NextLevel() != nullptr
        && building->UpgradeForItem(ItemCount(item.Id, 1))) {
        --tickets;
    }
}

void UserItems::CheckCoteSlotBuyByItem(const Item& item)
{
    const int tickets = GetCount(item.Id, false, Areas::FARM);
    UserData* owner = Owner();
    auto entity = TicketUpgradedEntity(item);
    if (tickets < 1 || entity == nullptr || owner == nullptr || owner->Maps == nullptr) {
        return;
    }
    // A reference into entity, which must therefore stay held until the end of the method.
    const std::string& modelId = entity->ModelId;
    CoteQueue houses = owner->Maps->GetAllMapObjects<UserMapObjectCote>(modelId, UserMaps::ALL_AREAS);
    if (houses.empty()) {
        return;
    }
    CoteQueue order;
    TryGetFromCoteQueue(modelId, order);
    // Queued pens come first, then the whole list, so a queued pen stands in order twice; its
    // second turn merely repeats a purchase that BuySlot has refused. With an empty queue the
    // map's order decides.
    order.insert(order.end(), houses.begin(), houses.end());
    int used = 0;
    for (const auto& house : order) {
        UserMapObjectProduction::SlotPtr slot;
        while (house->BuySlot(slot, ItemCount(item.Id, 1))) {
            StartTicketAnimal(*house, slot.get());
            if (++used >= tickets) {
                // The pen that took the last ticket has been served and leaves the queue.
                TryDeleteFromCoteQueue(modelId, *house);
                return;
            }
        }
    }
}

// The queue holds pens weakly and does not keep a removed one alive. A pen added twice keeps its
// first place.
void UserItems::AddCoteToSlotQueue(const std::shared_ptr<UserMapObjectCote>& cote)
{
    if (cote == nullptr || cote->Entity == nullptr) {
        return;
    }
    auto& queue = _coteSlotsUseOrder[cote->Entity->ModelId];
    const bool queued = std::any_of(queue.begin(), queue.end(), [&cote](const auto& held) { return held.lock() == cote; });
    if (!queued) {
        queue.push_back(cote);
    }
}

bool UserItems::TryGetFromCoteQueue(const std::string& entityId, CoteQueue& queue) const
{
    queue.clear();
    auto found = _coteSlotsUseOrder.find(entityId);
    if (found == _coteSlotsUseOrder.end()) {
        return false;
    }
    // A pen taken off the map waits for nothing.
    for (const auto& held : found->second) {
        if (auto cote = held.lock(); cote != nullptr && cote->UserMap != nullptr) {
            queue.push_back(std::move(cote));
        }
    }
    return !queue.empty();
}

void UserItems::TryDeleteFromCoteQueue(const std::string& entityId, const UserMapObjectCote& cote)
{
    auto found = _coteSlotsUseOrder.find(entityId);
    if (found == _coteSlotsUseOrder.end()) {
        return;
    }
    // Expired pens are swept out along with the one named.
    std::erase_if(found->second, [&cote](const auto& held) {
        auto alive = held.lock();
        return alive == nullptr || alive.get() == &cote;
    });
}
