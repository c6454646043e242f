/*
 * Fits the shared collector model to the hedgehogs, with mushroom glades as their sources. A
 * received section goes through Update into Apply, which uses the type tests here to pick the farm
 * objects to refresh and then asks for the redraw. Prices come from the static data, and the
 * operations built here are sent by the base class.
 */
#include "User/AnimalCollectors/UserHedgehogs.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectHedgehogsHouse.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogSpeedUpOperation.h"
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/StaticData.h"
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/UserData.h"

void UserHedgehogs::Update(const ServerHedgehogs* record)
{
    // The count is picked out before Apply runs, so a null record has to be handled here as well.
    Apply(record, record != nullptr ? record->Hedgehogs : std::nullopt);
}

std::optional<ItemCount> UserHedgehogs::PriceOf(int animal, int stars) const
{
    // No price list means no price, so a purchase is refused before anything is paid or sent.
    if (Game::Static == nullptr || Game::Static->HedgehogsData == nullptr) {
        return std::nullopt;
    }
    return Game::Static->HedgehogsData->GetPrice(animal, stars);
}

std::shared_ptr<IOperation> UserHedgehogs::MakeCollect(int mapId) const
{
    return std::make_shared<HedgehogCollectOperation>(mapId);
}

std::shared_ptr<IOperation> UserHedgehogs::MakeBuy(int mapId) const
{
    return std::make_shared<HedgehogBuyOperation>(mapId);
}

std::shared_ptr<UserAnimalCollectorBase::SpeedUpOperation> UserHedgehogs::MakeSpeedUp(int mapId, int money2) const
{
    return std::make_shared<HedgehogSpeedUpOperation>(mapId, money2);
}

UserAnimalCollectorBase* UserHedgehogs::SameKindOf(const UserData& user) const { return user.Hedgehogs.get(); }

bool UserHedgehogs::IsKindSource(const UserMapObject& object) const
{
    return dynamic_cast<const UserMapObjectMushroomGlade*>(&object) != nullptr;
}

bool UserHedgehogs::IsKindHouse(const UserMapObject& object) const
{
    // Tests the player's stored map object, whose slots get updated; UpdateHouseAnimals looks up
    // the separate object on the shown map.
    return dynamic_cast<const UserMapObjectHedgehogsHouse*>(&object) != nullptr;
}

void UserHedgehogs::UpdateHouseAnimals(const MapBase& map) const
{
    // Does nothing when the map has no hedgehog house.
    if (auto* house = map.GetByType<MapObjectHedgehogsHouse>()) {
        house->UpdateHedgehogs();
    }
}
