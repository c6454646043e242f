/*
 * Supplies the dogs' variant of the animal collector: the price lookup, the operations to collect,
 * buy and speed up, and the tests for which map objects belong to this kind. The Make methods only
 * build an operation; running it is left to the caller.
 */
#include "User/AnimalCollectors/UserAnimalCollector.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectDogsHouse.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsSpeedUpOperation.h"
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/StaticData.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/UserData.h"

#include <typeinfo>

void UserAnimalCollector::Update(const ServerAnimalCollector* record)
{
    // A missing record is passed on as null together with an empty count, so it is not
    // dereferenced here.
    Apply(record, record != nullptr ? record->AnimalsCount : std::nullopt);
}

std::optional<ItemCount> UserAnimalCollector::PriceOf(int animal, int stars) const
{
    // No price is known until the static data with its dogs' section is loaded; callers must tell
    // this from a price of zero.
    if (Game::Static == nullptr || Game::Static->DogsData == nullptr) {
        return std::nullopt;
    }
    return Game::Static->DogsData->GetPrice(animal, stars);
}

std::shared_ptr<IOperation> UserAnimalCollector::MakeCollect(int mapId) const
{
    return std::make_shared<DogsCollectOperation>(mapId);
}

std::shared_ptr<IOperation> UserAnimalCollector::MakeBuy(int mapId) const
{
    return std::make_shared<DogsBuyOperation>(mapId);
}

std::shared_ptr<UserAnimalCollectorBase::SpeedUpOperation> UserAnimalCollector::MakeSpeedUp(int mapId, int money2) const
{
    return std::make_shared<DogsSpeedUpOperation>(mapId, money2);
}

UserAnimalCollectorBase* UserAnimalCollector::SameKindOf(const UserData& user) const { return user.Dogs.get(); }

bool UserAnimalCollector::IsKindSource(const UserMapObject& object) const
{
    // Accepts classes derived from the glade as well, unlike the exact type test for houses below.
    return dynamic_cast<const UserMapObjectTruffelGlade*>(&object) != nullptr;
}

// The other animal houses derive from the dogs' house: only the dogs' own follows their slots.
bool UserAnimalCollector::IsKindHouse(const UserMapObject& object) const
{
    return typeid(object) == typeid(UserMapObjectAnimalCollectorHouse);
}

void UserAnimalCollector::UpdateHouseAnimals(const MapBase& map) const
{
    // The lookup may give null, for a map without such a house, and then there is nothing to
    // refresh.
    if (auto* house = map.GetByType<MapObjectDogsHouse>()) {
        house->UpdateDogs();
    }
}
