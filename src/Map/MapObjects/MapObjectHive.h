#pragma once
// The bee hive on the farm: keeps as many bees as the farm's owner has, each
// flying to any active honey flower of the map while the hive has room.

#include "Map/MapObjects/MapObjectAnimalCollectorHouse.h"

#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

class Bee;
class MapBase;
class MapObjectAnimalCollectorTarget;

class MapObjectHive : public MapObjectAnimalCollectorHouse {
public:
    // How far a new bee's picture may stand off the hive's cell, either way on each axis.
    static constexpr float BeeOffset = 0.25f;

    std::vector<engine::Handle<Bee>> bees;
    // The honey flowers of the map, each once; none until the first refresh.
    std::optional<std::vector<engine::Handle<MapObjectAnimalCollectorTarget>>> plants;

    int BeesCount() const { return static_cast<int>(bees.size()); }
    int PlantsCount() const { return plants.has_value() ? static_cast<int>(plants->size()) : 0; }

    // Lists the flowers first, so a new flower is offered at once.
    void UpdateAnimals() override;
    // As many bees as the farm's owner has.
    void UpdateBees() { UpdateAnimals(); }
    // Any active flower; none while the hive is full.
    MapObjectAnimalCollectorTarget* TryGetRandomHoneyFlower() const;

protected:
    UserAnimalCollectorBase* CollectorOf(const UserData& user) const override;
    std::string AnimalSoundKey() const override { return "BeeHiveTree"; }
    std::string ProductionPanelType() const override { return "HoneyProduction"; }
    bool IsKindTarget(const ::UserMapObject& model) const override;
    bool IsKindHouse(const ::UserMapObject& model) const override;
    void OnAnimalsTimer() override;

private:
    void AddBee(MapBase& map);
    void RemoveLastBee();
};
