/*
 * Fits the shared collector model to the squirrels, with peanut bushes as their sources. Update
 * feeds a received section to Apply, which finds this kind's bushes and house through the type
 * tests and ends with the redraw. The remaining overrides give the base class a price to charge
 * and the operations to send for collecting, buying and speeding up.
 */
#include "User/AnimalCollectors/UserSquirrels.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectSquirrelsHouse.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelSpeedUpOperation.h"
#include "Static/AnimalCollectors/AnimalCollectorsStaticData.h"
#include "Static/StaticData.h"
#include "User/Map/AnimalCollectors/UserMapObjectPeanutBush.h"
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"
#include "User/UserData.h"

void UserSquirrels::Update(const ServerSquirrels* record)
{
    // Reading the count from a null record would crash before Apply could ignore it, hence the
    // test.
    Apply(record, record != nullptr ? record->Squirrels : std::nullopt);
}

std::optional<ItemCount> UserSquirrels::PriceOf(int animal, int stars) const
{
    // An empty price makes AnimalBuy return false, so nothing can be bought until the list is
    // loaded.
    if (Game::Static == nullptr || Game::Static->SquirrelsData == nullptr) {
        return std::nullopt;
    }
    return Game::Static->SquirrelsData->GetPrice(animal, stars);
}

std::shared_ptr<IOperation> UserSquirrels::MakeCollect(int mapId) const
{
    return std::make_shared<SquirrelCollectOperation>(mapId);
}

std::shared_ptr<IOperation> UserSquirrels::MakeBuy(int mapId) const
{
    return std::make_shared<SquirrelBuyOperation>(mapId);
}

std::shared_ptr<UserAnimalCollectorBase::SpeedUpOperation> UserSquirrels::MakeSpeedUp(int mapId, int money2) const
{
    return std::make_shared<SquirrelSpeedUpOperation>(mapId, money2);
}

// Lets AnimalBuy price the purchase from the current player's collector, which may be a different
// object from the one it was called on.
UserAnimalCollectorBase* UserSquirrels::SameKindOf(const UserData& user) const { return user.Squirrels.get(); }

bool UserSquirrels::IsKindSource(const UserMapObject& object) const
{
    return dynamic_cast<const UserMapObjectPeanutBush*>(&object) != nullptr;
}

bool UserSquirrels::IsKindHouse(const UserMapObject& object) const
{
    return dynamic_cast<const UserMapObjectSquirrelsHouse*>(&object) != nullptr;
}

void UserSquirrels::UpdateHouseAnimals(const MapBase& map) const
{
    // A map without a squirrel house gives null and is left as it is.
    if (auto* house = map.GetByType<MapObjectSquirrelsHouse>()) {
        house->UpdateSquirrels();
    }
}
