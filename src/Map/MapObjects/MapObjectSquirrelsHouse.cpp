/*
 * Supplies the squirrel side of the ground collector house: models are recognised as peanut bushes
 * or squirrels houses by their runtime type, and the animals are Squirrel objects created through
 * the map handed in.
 */
#include "Map/MapObjects/MapObjectSquirrelsHouse.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Squirrel.h"
#include "UI/Screens/InfoImageScreen.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/Map/AnimalCollectors/UserMapObjectPeanutBush.h"
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"
#include "User/UserData.h"

// A borrowed pointer: the user data keeps ownership, and it is null while no squirrels are held
// there.
UserAnimalCollectorBase* MapObjectSquirrelsHouse::CollectorOf(const UserData& user) const { return user.Squirrels.get(); }

bool MapObjectSquirrelsHouse::IsKindTarget(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectPeanutBush*>(&model) != nullptr;
}

bool MapObjectSquirrelsHouse::IsKindHouse(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectSquirrelsHouse*>(&model) != nullptr;
}

GroundCollectorAnimal& MapObjectSquirrelsHouse::CreateAnimal(MapBase& map) { return map.CreateIsoObject<Squirrel>({1, 1}); }

void MapObjectSquirrelsHouse::OpenInfoWindow() const { InfoImageScreen::OfSquirrelsInfoWindow(); }
