#pragma once
// The fixture's story island loaded with the input locker of the HUD and the
// guide path's mark and arrow templates, counting how many of each were made.

#include "game/Map/IslandSceneFixture.h"

#include "Core/Locker.h"
#include "Map/Components/MapPathComponent.h"
#include "Map/MapIsland.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <memory>

namespace test {

class PathIslandFixture : public IslandSceneFixture {
protected:
    PathIslandFixture()
    {
        Game::Locker = &engine::GameObject::Create("HUD").AddComponent<Locker>();
        // The counters outlive the test: the builders hold them.
        engine::Resources::Register(MapPathComponent::MARK, [marks = MarksMade](engine::GameObject&) { ++*marks; });
        engine::Resources::Register(MapPathComponent::ARROW, [arrows = ArrowsMade](engine::GameObject&) { ++*arrows; });
    }

    ~PathIslandFixture() override { Game::Locker = nullptr; }

    bool LoadIsland() { return Load(Island(), MapKind::MapIsland); }
    static MapBase& Shown() { return *Game::Map(); }
    static MapPathComponent& Path() { return Shown().AddMapComponent<MapPathComponent>(); }
    static bool Locked() { return Game::Locker->IsLockedByKey(MapPathComponent::LOCK_KEY); }
    // The cell under an object laid on the map.
    static IsoCell CellOf(const engine::GameObject& object)
    {
        return Shown().TileMatrix->WorldToCell(object.GetTransform().Position());
    }
    static std::vector<IsoCell> MarkCells()
    {
        std::vector<IsoCell> cells;
        for (const auto& mark : Path().Marks()) {
            cells.push_back(CellOf(*mark));
        }
        return cells;
    }

    std::shared_ptr<int> MarksMade = std::make_shared<int>(0);
    std::shared_ptr<int> ArrowsMade = std::make_shared<int>(0);
};

} // namespace test
