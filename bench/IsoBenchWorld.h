#pragma once
// A headless iso world for the engine benchmarks: a square ground map of the
// given side, its matrix read from a painted tile map (the dense form when the
// player's island optimisation is on, else the dictionary form), and objects
// placed on it.

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "IsoEngine/IsoTileMatrix.h"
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
    explicit IsoBenchWorld(int side, bool denseMatrix = false)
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
        World = denseMatrix ? static_cast<IsoWorld*>(&node.AddComponent<DenseWorld>()) : &node.AddComponent<IsoWorld>();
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

private:
    // The world of an optimised island, as a player with the switch on gets.
    class DenseWorld : public IsoWorld {
    protected:
        std::unique_ptr<IsoTileMatrixAbstract> CreateTileMatrix() override
        {
            return std::make_unique<IsoTileMatrix>(
                Tilemap.Get(), [](const Tile& tile) { return Game::BasePrefabs->GetTileBaseType(tile); });
        }
    };
};

} // namespace bench
