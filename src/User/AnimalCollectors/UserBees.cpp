/*
 * Fits the shared collector model to the bees of the hive. Update passes the section and its bee
 * count to Apply, which calls back into the source test and the redraw here. The Make methods only
 * build operations; the base class decides when to send them.
 */
#include "User/AnimalCollectors/UserBees.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectHive.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeBuyOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeCollectOperation.h"
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeSpeedUpOperation.h"
#include "Static/AnimalCollectors/BeeData.h"
#include "Static/StaticData.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/UserData.h"

// The null test is needed here because the count is read before Apply can do its own.
void UserBees::Update(const ServerBees* record) { Apply(record, record != nullptr ? record->Bee : std::nullopt); }

std::optional<ItemCount> UserBees::PriceOf(int animal, int stars) const
{
    // Without the price list there is no price, and AnimalBuy then refuses the purchase.
    if (Game::Static == nullptr || Game::Static->BeeData == nullptr) {
        return std::nullopt;
    }
    return Game::Static->BeeData->GetPrice(animal, stars);
}

std::shared_ptr<IOperation> UserBees::MakeCollect(int mapId) const
{
    return std::make_shared<BeeCollectOperation>(mapId);
}

std::shared_ptr<IOperation> UserBees::MakeBuy(int mapId) const { return std::make_shared<BeeBuyOperation>(mapId); }

std::shared_ptr<UserAnimalCollectorBase::SpeedUpOperation> UserBees::MakeSpeedUp(int mapId, int money2) const
{
    return std::make_shared<BeeSpeedUpOperation>(mapId, money2);
}

UserAnimalCollectorBase* UserBees::SameKindOf(const UserData& user) const { return user.Bees.get(); }

bool UserBees::IsKindSource(const UserMapObject& object) const
{
    return dynamic_cast<const UserMapObjectHoneyFlower*>(&object) != nullptr;
}

// Being false for all objects, it keeps RefreshFarm from calling UpdateSlots for this kind.
bool UserBees::IsKindHouse(const UserMapObject& /*object*/) const { return false; }

void UserBees::UpdateHouseAnimals(const MapBase& map) const
{
    // The shown map may have no hive, in which case nothing is redrawn.
    if (auto* house = map.GetByType<MapObjectHive>()) {
        house->UpdateBees();
    }
}
