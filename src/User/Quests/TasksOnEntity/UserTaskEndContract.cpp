/*
 * Finds the building that best serves the task's contract. The contract id leads to the catalogue
 * contract, that to its production entity, and that to the candidate buildings on the current map.
 * GetTarget then ranks them by their slots in a single pass: ready, running, free, and finally any
 * candidate at all. Nothing is cached, so each call follows the present state of the map.
 */
#include "User/Quests/TasksOnEntity/UserTaskEndContract.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/EntityConst.h"
#include "Static/Entities/EntityCote.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include <algorithm>
#include <string>

namespace {

// The contract's buildings in map order; an academy animal house is followed by its basic house's.
std::vector<MapObject*> EndContractCandidates(const MapBase& map, const EntityProduction& entity)
{
    std::vector<MapObject*> candidates = map.GetAllByEntity(entity);
    if (dynamic_cast<const EntityCote*>(&entity) != nullptr) {
        // The basic houses go after the entity's own, so at equal rank the entity's own house
        // wins.
        if (const auto basic = EntityConst::GetCoteBasicEntityId(entity.ModelId)) {
            const std::vector<MapObject*> basics = map.GetAllByEntityModelId(std::string(*basic));
            candidates.insert(candidates.end(), basics.begin(), basics.end());
        }
    }
    return candidates;
}

} // namespace

// A missing list and an empty one both give -1.
int UserTaskEndContract::ContractId() const { return DataInt && !DataInt->empty() ? DataInt->front() : -1; }

std::shared_ptr<FarmContract> UserTaskEndContract::Contract() const
{
    return Game::Static != nullptr && Game::Static->Contracts != nullptr ? Game::Static->Contracts->Get(ContractId()) : nullptr;
}

MapObject* UserTaskEndContract::GetTarget() const
{
    const MapBase* map = Game::Map();
    const std::shared_ptr<FarmContract> contract = Contract();
    const std::shared_ptr<EntityProduction> entity = contract != nullptr ? contract->ProductionEntity() : nullptr;
    // A missing contract also ends here, since it leaves the entity null.
    if (map == nullptr || entity == nullptr) {
        return nullptr;
    }
    const std::vector<MapObject*> candidates = EndContractCandidates(*map, *entity);
    MapObject* running = nullptr;
    MapObject* free = nullptr;
    const int contractId = ContractId();
    // With A free, B running and C ready the result is C; without C it is B, although A comes
    // first.
    for (MapObject* candidate : candidates) {
        const auto* production = dynamic_cast<const UserMapObjectProduction*>(candidate->UserMapObject.get());
        if (production == nullptr) {
            continue;
        }
        bool anyRunning = false;
        for (const auto& slot : production->Slots) {
            const auto held = slot != nullptr ? slot->Contract.Value() : nullptr;
            // Empty slots and slots holding another contract say nothing about this one.
            if (held == nullptr || held->Id != contractId) {
                continue;
            }
            if (slot->IsReady()) {
                // Nothing ranks above a ready slot, so the search can stop here.
                return candidate;
            }
            anyRunning = anyRunning || slot->IsRunning();
        }
        // Only the first running building is kept, and the loop goes on because a later one may be
        // ready.
        if (running == nullptr && anyRunning) {
            running = candidate;
        }
        // One building can be noted as both running and free; the order of the checks after the
        // loop settles it.
        if (free == nullptr && !production->GetFreeSlots().empty()) {
            free = candidate;
        }
    }
    if (running != nullptr) {
        return running;
    }
    if (free != nullptr) {
        return free;
    }
    // Reached when every slot is taken by other work: the first candidate still shows where the
    // contract belongs.
    return candidates.empty() ? nullptr : candidates.front();
}

std::shared_ptr<Item> UserTaskEndContract::IconStandInItem() const
{
    const std::shared_ptr<FarmContract> contract = Contract();
    return contract != nullptr ? ProductOf(*contract) : nullptr;
}
