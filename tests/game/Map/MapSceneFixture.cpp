/*
 * Puts the engine and game globals that a real map load needs in place, runs the load, and clears
 * them again on teardown. The constructor fills the base tiles and registers the scenes, then
 * creates the loader; a test gives a model its rows with SetFarm and hands it to Load, which steps
 * frames through Settle until the promise is no longer pending. The camera and object lookups read
 * Game::Map(), so they need a finished load.
 */
#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoViewPort.h"

#include <climits>

namespace test {

MapSceneFixture::MapSceneFixture()
{
    engine::Screen::SetSize(800, 600);
    engine::Screen::SetDpi(160.0f);
    auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
    prefabs.TileGround = std::make_shared<const TileBase>("ground");
    prefabs.TileWater = std::make_shared<const TileBase>("water");
    prefabs.TileSand = std::make_shared<const TileBase>("sand");
    prefabs.TileRoad = std::make_shared<const TileBase>("road");
    prefabs.TileTeleportGround = std::make_shared<const TileBase>("teleport");
    Game::BasePrefabs = &prefabs;
    GameScenes::RegisterMapScenes(std::filesystem::path(FARM_SOURCE_DIR) / "data" / "Scenes");
    Game::MapLoader = std::make_shared<MapLoader>();
}

MapSceneFixture::~MapSceneFixture()
{
    Game::MapLoader.reset();
    Game::BasePrefabs = {};
    MapHomeExpansion::BuyOffered.Clear();
    Utils::ClearTilesCache();
    engine::Screen::SetSize(0, 0);
    engine::Screen::SetDpi(0.0f);
}

void MapSceneFixture::SetFarm(const std::string& record)
{
    ServerUserMap rows = MapRecord(record);
    Farm().Update(&rows);
}

bool MapSceneFixture::Load(UserMap& map, MapKind kind)
{
    bool failed = false;
    engine::Promise<void> loading = Game::MapLoader->Load(kind, map, [this](float p) { Progress.push_back(p); });
    loading.Catch([&failed](const std::exception_ptr&) { failed = true; });
    Settle(loading);
    EXPECT_FALSE(loading.IsPending()) << "the load never settled";
    // A load still pending after the last frame counts as failed, so true means that it resolved.
    return !loading.IsPending() && !failed;
}

void MapSceneFixture::Settle(const engine::Promise<void>& promise, int frames)
{
    // The cap keeps a promise that never settles from hanging the test; the caller has to check
    // how it ended.
    for (int frame = 0; frame < frames && promise.IsPending(); ++frame) {
        Frame();
    }
}

MapObject& MapSceneFixture::Shown(int id)
{
    MapObject* object = Game::Map()->GetById(id);
    EXPECT_NE(object, nullptr) << "no scene object for " << id;
    return *object;
}

int MapSceneFixture::NearestToCamera()
{
    const IsoCell centre = Game::Map()->ViewPort->CenterPoint();
    int nearest = 0;
    long long best = LLONG_MAX;
    for (MapObject* object : Game::Map()->MapObjects()) {
        const long long dx = object->Position().x - centre.x;
        const long long dy = object->Position().y - centre.y;
        // Ids of 0 and below are passed over, which leaves 0 free to mean that nothing was found.
        // The strict comparison keeps the first of two equally near objects.
        if (object->Id() > 0 && dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = object->Id();
        }
    }
    return nearest;
}

} // namespace test
