#pragma once
// A story island (area 101) and the party map (area 201) of the map fixture's
// player, each with a scene of its own: a camera, 20 x 20 ground cells (or
// IslandSide square) and the camera's border,
// with "Clouds" and "Roads" tile maps on the island unless told otherwise.
// Story objects are placed from map rows over entities the test defines;
// timed waits run on the fixture's routines.

#include "game/Map/MapSceneFixture.h"

#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/core/RoutineRunner.h"
#include "engine/scene/SceneDescription.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// The real loader, noting the map's own progress as the map reports it.
class MapProgressLoader : public MapLoader {
public:
    engine::Promise<void> CreateMap(MapKind kind, UserMap& userMap, Progress onProgress) override
    {
        return MapLoader::CreateMap(kind, userMap, [this, onProgress](float fraction) {
            MapProgress.push_back(fraction);
            if (onProgress) {
                onProgress(fraction);
            }
        });
    }

    std::vector<float> MapProgress;
};

class IslandSceneFixture : public MapSceneFixture {
protected:
    static constexpr IsoCell START{12, 13};

    IslandSceneFixture()
    {
        Utils::setMainContainer(&Routines);
        Game::MapLoader = Loader;
        RegisterScene("Maps/Map_" + std::to_string(STORY_AREA), true);
        RegisterScene("Maps/Map_" + std::to_string(PARTY_AREA), false);
        dynamic_cast<UserMapStory&>(Island()).LocationStatic().StartPosition = {START.x, START.y};
        Party().AddMapComponent<UserMapLocationStatic>().StartPosition = {START.x, START.y};
    }

    // The scene goes while the player's maps still live, as it does in the game.
    ~IslandSceneFixture() override
    {
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            if (root->Name() == "Map") {
                engine::Object::DestroyImmediate(root);
            }
        }
        Utils::setMainContainer(nullptr);
    }

    static UserMap& Island() { return *(*Game::User->Maps)[STORY_AREA]; }
    static UserMap& Party() { return *(*Game::User->Maps)[PARTY_AREA]; }

    static std::shared_ptr<EntityStory> DefineStory(int id, const std::string& type, IsoCell size = {1, 1})
    {
        auto entity = std::make_shared<EntityStory>();
        entity->Id = id;
        entity->ModelId = "story_" + std::to_string(id);
        entity->Type = type;
        entity->SetSizeX(size.x);
        entity->SetSizeY(size.y);
        entity->InsideSizeX = size.x;
        entity->InsideSizeY = size.y;
        entity->EnergyCount = -1;
        entity->RemoveTime = 0.3f;
        (*Island().AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[id] = entity;
        return entity;
    }

    // Rows ([id, entity, x, y]) onto the map's model.
    static void Place(UserMap& map, const std::string& rows)
    {
        ServerUserMap record = MapRecord(R"({"map":[)" + rows + "]}");
        map.Update(&record);
    }

    static std::shared_ptr<UserMapStoryObject> StoryModel(UserMap& map, int id)
    {
        return std::dynamic_pointer_cast<UserMapStoryObject>(map[id]);
    }

    bool WithoutClouds = false;
    // The island's ground is IslandSide cells square; clouds and roads keep to the first 20.
    int IslandSide = 20;
    // Further nodes of the island's scene, each starting with a comma: under
    // "Grid", respectively under "Map".
    std::string IslandGridLayers;
    std::string IslandMapNodes;
    // Cells of the island painted as water, and as teleport ground.
    std::vector<IsoCell> WaterCells;
    std::vector<IsoCell> TeleportCells;
    // Timed waits run on it.
    engine::RoutineRunner Routines{_application};
    std::shared_ptr<MapProgressLoader> Loader = std::make_shared<MapProgressLoader>();

private:
    void RegisterScene(const std::string& name, bool island)
    {
        engine::SceneManager::RegisterScene(name, [this, name, island](engine::Scene& scene) {
            const std::string layers = island && !WithoutClouds ? R"(,{"name": "Clouds", "tilemap": {"cellSize": [1, 0.5],
                "fill": [{"tile": "water", "min": [0, 0], "max": [19, 19]}]}},
                {"name": "Roads", "tilemap": {"cellSize": [1, 0.5], "fill": [{"tile": "road", "min": [3, 3], "max": [3, 12]}]}})"
                                                                : "";
            std::string water;
            for (const auto& [tile, cells] : {std::pair{"water", &WaterCells}, std::pair{"teleport", &TeleportCells}}) {
                for (const IsoCell cell : *cells) {
                    const std::string at = "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
                    water += std::string(R"(, {"tile": ")") + tile + R"(", "min": )" + at + R"(, "max": )" + at + "}";
                }
            }
            const std::string text = R"({"objects": [
                {"name": "Main Camera", "tag": "MainCamera", "position": [0, 5, -10], "camera": {"size": 6}},
                {"name": "Map", "children": [{"name": "ObjectsContainer"}, {"name": "Grid", "children": [
                    {"name": "Matrix", "tilemap": {"cellSize": [1, 0.5], "drawn": false,
                        "fill": [{"tile": "ground", "min": [0, 0], "max": [)"
                + std::to_string(IslandSide - 1) + ", " + std::to_string(IslandSide - 1) + R"(]})"
                + water + "]}}" + layers + (island ? IslandGridLayers : "") + R"(]}, {"name": "Border", "boxCollider": {"size": [22, 12], "offset": [0, 5]}})"
                + (island ? IslandMapNodes : "") + "]}]}";
            const bool built = engine::SceneDescription(name, [](const std::string& tile) -> std::shared_ptr<const engine::TileAsset> {
                const BasePrefabs* prefabs = Game::BasePrefabs.Get();
                for (const Tile& known : {prefabs->TileGround, prefabs->TileWater, prefabs->TileRoad, prefabs->TileTeleportGround}) {
                    if (known->Name() == tile) {
                        return known;
                    }
                }
                return std::make_shared<const TileBase>(tile);
            }).Build(text, scene);
            EXPECT_TRUE(built) << name;
        });
    }
};

} // namespace test
