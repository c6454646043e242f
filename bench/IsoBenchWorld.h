#pragma once
// A headless iso world for the engine benchmarks: a square ground map of the
// given side, its matrix read from a painted tile map, and objects placed on it.

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "IsoEngine/IsoWorld.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tilemap.h"

#include <memory>
#include <vector>

namespace bench {

class IsoBenchWorld {
public:
    explicit IsoBenchWorld(int side)
    {
        engine::SceneManager::Reset();
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        Game::BasePrefabs = &prefabs;
        auto& node = engine::GameObject::Create("World");
        engine::GameObject::Create("ObjectsContainer", &node);
        auto& grid = engine::GameObject::Create("Grid", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", &grid).AddComponent<engine::Tilemap>();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                tilemap.SetTile({x, y, 0}, prefabs.TileGround);
            }
        }
        World = &node.AddComponent<IsoWorld>();
        World->SetRenderer<IsoQuadRenderer>();
    }
    ~IsoBenchWorld()
    {
        Game::BasePrefabs = {};
        engine::SceneManager::Reset();
    }
    IsoBenchWorld(const IsoBenchWorld&) = delete;
    IsoBenchWorld& operator=(const IsoBenchWorld&) = delete;

    IsoObject& Place(IsoCell size, IsoCell anchor, bool walker = false)
    {
        auto& isoObject = World->CreateIsoObject<IsoObject>(size);
        isoObject.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
        if (walker) {
            isoObject.SetMovableLogic(std::make_unique<IsoMovableLogic>(12.0f, false));
        }
        isoObject.SetPosition(anchor);
        World->AddChild(isoObject);
        return isoObject;
    }

    engine::Application Application;
    IsoWorld* World = nullptr;
};

} // namespace bench
