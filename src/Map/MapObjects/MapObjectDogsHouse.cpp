/*
 * Fills in the dog-specific parts of the shared ground collector house: where the user's dogs are
 * kept, which models count as glades or houses, which animal is created and which info window
 * opens. Choosing a target stays with the base, whose result is narrowed here to a truffle glade.
 */
#include "Map/MapObjects/MapObjectDogsHouse.h"

#include "Map/MapBase.h"
#include "Map/MapObjects/Dog.h"
#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "UI/Screens/InfoImageScreen.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/UserData.h"

// The user keeps ownership; the pointer is null while no dogs collector is set.
UserAnimalCollectorBase* MapObjectDogsHouse::CollectorOf(const UserData& user) const { return user.Dogs.get(); }

bool MapObjectDogsHouse::IsKindTarget(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectTruffelGlade*>(&model) != nullptr;
}

bool MapObjectDogsHouse::IsKindHouse(const ::UserMapObject& model) const
{
    return dynamic_cast<const UserMapObjectAnimalCollectorHouse*>(&model) != nullptr;
}

MapObjectTruffelGlade* MapObjectDogsHouse::TryGetRandomTruffelGlade() const
{
    // Null comes out both when the base finds no target and when the target is of another class.
    return dynamic_cast<MapObjectTruffelGlade*>(TryGetRandomTarget());
}

GroundCollectorAnimal& MapObjectDogsHouse::CreateAnimal(MapBase& map) { return map.CreateIsoObject<Dog>({1, 1}); }

void MapObjectDogsHouse::OpenInfoWindow() const { InfoImageScreen::OfDogsInfoWindow(); }
