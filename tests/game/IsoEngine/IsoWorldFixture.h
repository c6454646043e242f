#pragma once
// A headless iso world over a synthetic tile map drawn as text, one string per
// row of y from the bottom: '.' ground, '~' water, 's' sand, 't' teleport
// ground, ' ' unpainted. Frames run on the fake clock.

#include "game/GameLoopFixture.h"

#include "Core/BasePrefabs.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "IsoEngine/IsoWorld.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <memory>
#include <string>
#include <vector>

class IsoWorldFixture : public GameLoopFixture {
protected:
    IsoWorldFixture() : _prefabs(engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>())
    {
        _prefabs.TileGround = std::make_shared<const TileBase>("ground");
        _prefabs.TileWater = std::make_shared<const TileBase>("water");
        _prefabs.TileSand = std::make_shared<const TileBase>("sand");
        _prefabs.TileRoad = std::make_shared<const TileBase>("road");
        _prefabs.TileCarRoad = std::make_shared<const TileBase>("car_road");
        _prefabs.TileTeleportGround = std::make_shared<const TileBase>("teleport");
        Game::BasePrefabs = &_prefabs;
    }
    ~IsoWorldFixture() override
    {
        Game::BasePrefabs = {};
        Utils::ClearTilesCache();
    }

    // Paints the rows with their first cell at origin and wakes a world (of
    // that kind) on them.
    template <typename WorldType = IsoWorld>
    WorldType& MakeWorld(const std::vector<std::string>& rows, IsoCell origin = {})
    {
        auto& node = engine::GameObject::Create("World");
        engine::GameObject::Create("ObjectsContainer", &node);
        auto& grid = engine::GameObject::Create("Grid", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", &grid).AddComponent<engine::Tilemap>();
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                if (Tile tile = TileOf(rows[row][column])) {
                    tilemap.SetTile({origin.x + static_cast<int>(column), origin.y + static_cast<int>(row), 0}, tile);
                }
            }
        }
        auto& world = node.AddComponent<WorldType>();
        world.template SetRenderer<IsoQuadRenderer>();
        World = &world;
        return world;
    }

    // An object of that size placed at the anchor; a walker gets a movable logic.
    IsoObject& Place(IsoCell size, IsoCell anchor, bool walker = false, float speed = 12.0f)
    {
        auto& isoObject = World->CreateIsoObject<IsoObject>(size);
        isoObject.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground, TileBaseType::TeleportGround};
        if (walker) {
            isoObject.SetMovableLogic(std::make_unique<IsoMovableLogic>(speed, false));
        }
        isoObject.SetPosition(anchor);
        World->AddChild(isoObject);
        return isoObject;
    }

    static std::vector<std::string> Field(int width, int height, char tile = '.')
    {
        return std::vector<std::string>(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), tile));
    }

    IsoWorld* World = nullptr;

private:
    Tile TileOf(char symbol) const
    {
        switch (symbol) {
        case '.': return _prefabs.TileGround;
        case '~': return _prefabs.TileWater;
        case 's': return _prefabs.TileSand;
        case 't': return _prefabs.TileTeleportGround;
        default: return nullptr;
        }
    }

    BasePrefabs& _prefabs;
};
