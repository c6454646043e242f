#include "Map/Components/MapEnergyMatrixComponent.h"

#include "Events/EventController.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"

void MapEnergyMatrixComponent::Create()
{
    MapAbstractComponent::Create();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, &MapEnergyMatrixComponent::OnUserMapObjectUpdated));
    }
}

void MapEnergyMatrixComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, &MapEnergyMatrixComponent::OnUserMapObjectUpdated));
    }
}

void MapEnergyMatrixComponent::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate&) { _dirty = true; }

void MapEnergyMatrixComponent::Refill()
{
    Tiles.clear();
    const IsoTileMatrixAbstract* grid = Map != nullptr ? Map->TileMatrix.get() : nullptr;
    if (grid == nullptr) {
        return;
    }
    for (int x = grid->MinTile.x; x <= grid->MaxTile.x; ++x) {
        for (int y = grid->MinTile.y; y <= grid->MaxTile.y; ++y) {
            const IsoCell cell{x, y};
            Tiles.emplace(cell, std::make_unique<WeightTile>(cell, grid->GetTileType(cell), StoryObjectsOn(cell), *this));
        }
    }
}

void MapEnergyMatrixComponent::Calculate()
{
    Refill();
    const MapObject* player = Map != nullptr ? Map->Player.Get() : nullptr;
    WeightTile* start = player != nullptr ? TileAt(player->Position()) : nullptr;
    if (start == nullptr) {
        return;
    }
    WeightTile::Steps next;
    start->CompareWeight(nullptr, next);
    while (!next.Empty()) {
        for (const auto& [from, to] : next.Take()) {
            if (from->Weight != WeightTile::UNREACHED) {
                to->CompareWeight(from, next);
            }
        }
    }
}

void MapEnergyMatrixComponent::TryCalculate()
{
    if (_dirty) {
        Calculate();
    }
    _dirty = false;
}

std::vector<IsoCell> MapEnergyMatrixComponent::GetPath(IsoCell toPoint)
{
    TryCalculate();
    std::vector<IsoCell> path;
    for (const WeightTile* tile = TileAt(toPoint); tile != nullptr && tile->Parent() != nullptr; tile = tile->Parent()) {
        path.push_back(tile->Position());
    }
    return {path.rbegin(), path.rend()};
}

WeightTile* MapEnergyMatrixComponent::TileAt(IsoCell cell) const
{
    const auto found = Tiles.find(cell);
    return found != Tiles.end() ? found->second.get() : nullptr;
}

std::vector<const MapObjectStory*> MapEnergyMatrixComponent::StoryObjectsOn(IsoCell cell) const
{
    std::vector<const MapObjectStory*> stories;
    if (Map == nullptr) {
        return stories;
    }
    for (const MapObject* object : Map->MapObjectsOn(cell)) {
        if (const auto* story = dynamic_cast<const MapObjectStory*>(object)) {
            stories.push_back(story);
        }
    }
    return stories;
}

bool MapEnergyMatrixComponent::PlayerCanStandOn(TileBaseType type) const
{
    const MapObject* player = Map != nullptr ? Map->Player.Get() : nullptr;
    return player != nullptr && player->CanPlaceOnTileType(type);
}
