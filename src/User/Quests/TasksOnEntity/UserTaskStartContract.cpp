/*
 * Resolves a contract task through the static catalogue. Update takes the contract id from the
 * record, and the help target and the icon each look the contract up again from that id, so both
 * give nothing while the catalogue or the contract is absent.
 */
#include "User/Quests/TasksOnEntity/UserTaskStartContract.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/StaticData.h"
#include "User/Map/Production/UserMapObjectProduction.h"

std::shared_ptr<FarmContract> UserTaskStartContract::Contract() const
{
    return Game::Static != nullptr && Game::Static->Contracts != nullptr ? Game::Static->Contracts->Get(ContractId) : nullptr;
}

UserTaskBase& UserTaskStartContract::Update(const ServerTask& record)
{
    UserTaskOnEntity::Update(record);
    // A record without a data number keeps the id already held.
    if (const auto id = FirstDataNumber()) {
        ContractId = *id;
    }
    return *this;
}

MapObject* UserTaskStartContract::GetTarget() const
{
    const MapBase* map = Game::Map();
    const std::shared_ptr<FarmContract> contract = Contract();
    if (map == nullptr || contract == nullptr) {
        return nullptr;
    }
    // The first entity with any object on the map decides. If A has none, B has two busy buildings
    // and C has a free one, the answer is B's first building and C is not looked at.
    for (const auto& entity : contract->ProductionEntities()) {
        const std::vector<MapObject*> objects = entity != nullptr ? map->GetAllByEntity(*entity) : std::vector<MapObject*>{};
        if (objects.empty()) {
            continue;
        }
        for (MapObject* object : objects) {
            const auto* production = dynamic_cast<const UserMapObjectProduction*>(object->UserMapObject.get());
            if (production != nullptr && !production->GetFreeSlots().empty()) {
                return object;
            }
        }
        return objects.front();
    }
    return nullptr;
}

std::shared_ptr<Item> UserTaskStartContract::IconStandInItem() const
{
    const std::shared_ptr<FarmContract> contract = Contract();
    return contract != nullptr ? ProductOf(*contract) : nullptr;
}
