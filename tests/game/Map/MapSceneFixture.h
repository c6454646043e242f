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
    MapSceneFixture();
    ~MapSceneFixture() override;

    // The farm's model gets the rows ([id, entity, x, y, rotated]) of the text.
    void SetFarm(const std::string& record);

    // Loads the map and steps frames until the load settles; false when it failed.
    bool Load(UserMap& map, MapKind kind = MapKind::MapHome);
    void Settle(const engine::Promise<void>& promise, int frames = 100);

    static MapHome& Home() { return dynamic_cast<MapHome&>(*Game::Map()); }
    static MapObject& Shown(int id);
    // The id of the placed object whose anchor lies nearest the camera's centre; 0 without one.
    static int NearestToCamera();

    std::vector<float> Progress;
};

} // namespace test
