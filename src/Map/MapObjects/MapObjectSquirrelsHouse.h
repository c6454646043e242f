#pragma once
// The squirrels house on the farm: its squirrels pick peanuts at the peanut bushes.

#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"

class MapObjectSquirrelsHouse : public MapObjectGroundCollectorHouse {
public:
    // Read by the production views: both must be above 0 for the house to work.
    int SquirrelsCount() const { return AnimalsCount(); }
    int PeanutBushCount() const { return TargetsCount(); }
    // As many squirrels as the farm's owner has, and the bushes of the map listed.
    void UpdateSquirrels() { UpdateAnimals(); }

protected:
    UserAnimalCollectorBase* CollectorOf(const UserData& user) const override;
    std::string AnimalSoundKey() const override { return "SquirrelsHouse"; }
    std::string ProductionPanelType() const override { return "PeanutProduction"; }
    bool IsKindTarget(const ::UserMapObject& model) const override;
    bool IsKindHouse(const ::UserMapObject& model) const override;
    std::string PointsName() const override { return "SquirrelPoints"; }
    GroundCollectorAnimal& CreateAnimal(MapBase& map) override;
    void OpenInfoWindow() const override;
};
