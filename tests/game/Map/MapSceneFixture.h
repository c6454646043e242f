#pragma once
// The home farm scene of the read-only data folder, loaded through the real map
// loader for the player "me" of the map fixture, on an 800 x 600 screen. Frames
// run on the fake clock until a load settles.

#include "game/User/Map/MapFixture.h"

#include "Core/BasePrefabs.h"
#include "GameScenes.h"
#include "Map/Expansions/MapHomeExpansion.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace test {

class MapSceneFixture : public MapFixture {
protected:
    MapSceneFixture()
    {
        engine::Screen::SetSize(800, 600);
        engine::Screen::SetDpi(160.0f);
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        prefabs.TileWater = std::make_shared<const TileBase>("water");
        prefabs.TileSand = std::make_shared<const TileBase>("sand");
        prefabs.TileRoad = std::make_shared<const TileBase>("road");
        Game::BasePrefabs = &prefabs;
        GameScenes::RegisterMapScenes(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "Scenes");
        Game::MapLoader = std::make_shared<MapLoader>();
    }
    ~MapSceneFixture() override
    {
        Game::MapLoader.reset();
        Game::BasePrefabs = {};
        MapHomeExpansion::BuyOffered.Clear();
        Utils::ClearTilesCache();
        engine::Screen::SetSize(0, 0);
        engine::Screen::SetDpi(0.0f);
    }

    // The farm's model gets the rows ([id, entity, x, y, rotated]) of the text.
    void SetFarm(const std::string& record)
    {
        ServerUserMap rows = MapRecord(record);
        Farm().Update(&rows);
    }

    // Loads the map and steps frames until the load settles; false when it failed.
    bool Load(UserMap& map, MapKind kind = MapKind::MapHome)
    {
        bool failed = false;
        engine::Promise<void> loading = Game::MapLoader->Load(kind, map, [this](float p) { Progress.push_back(p); });
        loading.Catch([&failed](const std::exception_ptr&) { failed = true; });
        Settle(loading);
        EXPECT_FALSE(loading.IsPending()) << "the load never settled";
        return !loading.IsPending() && !failed;
    }
    void Settle(const engine::Promise<void>& promise, int frames = 100)
    {
        for (int frame = 0; frame < frames && promise.IsPending(); ++frame) {
            Frame();
        }
    }

    static MapHome& Home() { return dynamic_cast<MapHome&>(*Game::Map()); }
    static MapObject& Shown(int id)
    {
        MapObject* object = Game::Map()->GetById(id);
        EXPECT_NE(object, nullptr) << "no scene object for " << id;
        return *object;
    }

    std::vector<float> Progress;
};

} // namespace test
