#pragma once
// A square story island of ground for the island benchmarks: a scene of its
// own with the "Map" node, its objects container and a ground matrix, and the
// frame loop to load it through the real map loader. Extra tile maps go under
// Grid() before Load; the catalogue the model needs must be in it by then.

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "User/Map/UserMapStory.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tilemap.h"

#include <memory>
#include <stdexcept>

namespace bench {

class GroundIsland {
public:
    explicit GroundIsland(int side)
    {
        engine::SceneManager::Reset();
        _updates = Application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
        Prefabs = &engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        Prefabs->TileGround = std::make_shared<const TileBase>("ground");
        Game::BasePrefabs = Prefabs;
        auto& node = engine::GameObject::Create("Map");
        engine::GameObject::Create("ObjectsContainer", &node);
        _grid = &engine::GameObject::Create("Grid", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", _grid).AddComponent<engine::Tilemap>();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                tilemap.SetTile({x, y, 0}, Prefabs->TileGround);
            }
        }
    }
    ~GroundIsland()
    {
        _updates.Dispose();
        engine::SceneManager::Reset();
        Game::MapLoader.reset();
        Game::BasePrefabs = {};
    }
    GroundIsland(const GroundIsland&) = delete;
    GroundIsland& operator=(const GroundIsland&) = delete;

    engine::GameObject& Grid() const { return *_grid; }

    // Shows the model on the island; throws when it does not load.
    MapBase& Load(UserMapStory& model)
    {
        Game::MapLoader = std::make_shared<MapLoader>();
        engine::Promise<void> made = Game::MapLoader->CreateMap(MapKind::MapIsland, model, {});
        Frames(made);
        if (!made.IsResolved() || Game::Map() == nullptr) {
            throw std::runtime_error("the island did not load");
        }
        return *Game::Map();
    }

    // Up to 100 frames until the promise settles.
    void Frames(const engine::Promise<void>& promise)
    {
        for (int frame = 0; frame < 100 && promise.IsPending(); ++frame) {
            Application.Step(1.0f / 60.0f);
        }
    }

    engine::Application Application;
    BasePrefabs* Prefabs = nullptr;

private:
    engine::GameObject* _grid = nullptr;
    engine::Disposable _updates;
};

} // namespace bench
