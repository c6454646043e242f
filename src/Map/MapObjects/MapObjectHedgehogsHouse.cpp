/*
 * Fills in what the shared house of walking animals leaves open for hedgehogs: their collector,
 * their target and house models, the animal and its introduction. Models are recognised by
 * dynamic_cast, so derived types match too.
 */
#include "Map/MapObjects/MapObjectHedgehogsHouse.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Hedgehog.h"
#include "UI/Screens/InfoImageScreen.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/UserData.h"

UserAnimalCollectorBase* MapObjectHedgehogsHouse::CollectorOf(const UserData& user) const { return user.Hedgehogs.get(); }

bool MapObjectHedgehogsHouse::IsKindTarget(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectMushroomGlade*>(&model) != nullptr;
}

bool MapObjectHedgehogsHouse::IsKindHouse(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectHedgehogsHouse*>(&model) != nullptr;
}

GroundCollectorAnimal& MapObjectHedgehogsHouse::CreateAnimal(MapBase& map) { return map.CreateIsoObject<Hedgehog>({1, 1}); }

void MapObjectHedgehogsHouse::OpenInfoWindow() const { InfoImageScreen::OfHedgehogsInfoWindow(); }

void MapObjectHedgehogsHouse::UpdateByUserMapObject(
    std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender)
{
    MapObjectGroundCollectorHouse::UpdateByUserMapObject(std::move(userMapObject), changeContainerPosition, needRender);
    // Brings the animals in at binding instead of at the first timer tick, since this kind's step
    // after the content does not do it.
    UpdateAnimals();
}

// Replaces the base steps without calling them, so animals at home move only when UpdatePoints
// fills an empty list.
void MapObjectHedgehogsHouse::UpdateAnimalsAfterContent() { UpdatePoints(); }
