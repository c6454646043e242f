#pragma once
// The hedgehogs house on the farm: its hedgehogs gather mushrooms at the mushroom glades. The
// hedgehogs stay beside the house, so its content only sets up their places.

#include "Map/MapObjects/MapObjectGroundCollectorHouse.h"

class MapObjectHedgehogsHouse : public MapObjectGroundCollectorHouse {
public:
    // Read by the production views: both must be above 0 for the house to work.
    int HedgehogsCount() const { return AnimalsCount(); }
    int MushroomGladesCount() const { return TargetsCount(); }
    // As many hedgehogs as the farm's owner has, and the glades of the map listed.
    void UpdateHedgehogs() { UpdateAnimals(); }

    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;

protected:
    UserAnimalCollectorBase* CollectorOf(const UserData& user) const override;
    std::string AnimalSoundKey() const override { return "HedgehogsHouse"; }
    std::string ProductionPanelType() const override { return "MushroomProduction"; }
    bool IsKindTarget(const ::UserMapObject& model) const override;
    bool IsKindHouse(const ::UserMapObject& model) const override;
    std::string PointsName() const override { return "HedgehogsPoints"; }
    GroundCollectorAnimal& CreateAnimal(MapBase& map) override;
    void OpenInfoWindow() const override;
    void UpdateAnimalsAfterContent() override;
};
