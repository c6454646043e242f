#pragma once
// The fixture's story island without clouds, as ten lanes of ground from
// x = 1 to 5 on the odd rows, water between them, and a block of ground from
// x = 10 on (where the figure starts); with bushes of a given number of clicks
// (each drops one milk), rocks that cannot be cleared, and dynamite whose
// blast component the test picks.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectDynamite.h"
#include "Map/MapObjects/MapObjectStory.h"

#include <string>

namespace test {

class DynamiteIslandFixture : public IslandSceneFixture {
protected:
    static constexpr int ROCK = 901;
    static constexpr int LANES = 10;
    static constexpr int LANE_END = 5;
    static constexpr int BLOCK_START = 10;

    DynamiteIslandFixture()
    {
        WithoutClouds = true;
        DefineStory(ROCK, "rock");
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < BLOCK_START; ++x) {
                if (y % 2 == 0 || x < 1 || x > LANE_END) {
                    WaterCells.push_back({x, y});
                }
            }
        }
    }

    static int LaneRow(int lane) { return 2 * lane + 1; }

    // The entity of bushes of that many clicks.
    static int Bush(int clicks)
    {
        const int id = 910 + clicks;
        auto entity = DefineStory(id, "obstacle");
        entity->EnergyCount = clicks;
        entity->OutItems = {{MILK, 1}};
        return id;
    }
    // "[id,entity,x,y]".
    static std::string Row(int id, int entity, IsoCell cell)
    {
        return "[" + std::to_string(id) + "," + std::to_string(entity) + "," + std::to_string(cell.x) + ","
            + std::to_string(cell.y) + "]";
    }

    // Loads the island with these rows, every object out of the clouds; the bushes are jungle.
    bool LoadIsland(const std::string& rows)
    {
        Place(Island(), rows);
        if (!Load(Island(), MapKind::MapIsland)) {
            return false;
        }
        for (const auto& [id, model] : Island().MapObjects()) {
            if (auto* cloud = Story(id) != nullptr ? Story(id)->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr) {
                cloud->ToAlpha(1.0f, 0.0f, true);
            }
            if (model->Entity != nullptr && model->Entity->Type == "obstacle") {
                Story(id)->AddMapComponent<StoryObjectJungleComponent>();
            }
        }
        return true;
    }
    static MapObjectStory* Story(int id)
    {
        const auto model = Island()[id];
        return model != nullptr ? dynamic_cast<MapIsland&>(*Game::Map()).GetStoryObject(*model) : nullptr;
    }
    // A dynamite on the island's cell, with the component T.
    template <class T>
    static T& PlaceDynamite(IsoCell cell)
    {
        MapBase& map = *Game::Map();
        auto& dynamite = map.CreateIsoObject<MapObjectDynamite>({1, 1});
        map.AddChild(dynamite);
        dynamite.SetPosition(cell);
        return dynamite.AddMapComponent<T>();
    }
};

} // namespace test
