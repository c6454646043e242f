#include "Map/Components/MapEnergyMatrixComponent.h"

#include "Events/EventController.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"

#include <cstdint>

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
    _storyCosts.clear();
    _min = {0, 0};
    _max = {-1, -1};
    _rows = 0;
    const IsoTileMatrixAbstract* grid = Map != nullptr ? Map->TileMatrix.get() : nullptr;
    if (grid == nullptr || grid->MinTile.x > grid->MaxTile.x || grid->MinTile.y > grid->MaxTile.y) {
        return;
    }
    const MapObject* player = Map->Player.Get();
    for (std::size_t type = 0; type < _standOn.size(); ++type) {
        _standOn[type] = player != nullptr && player->CanPlaceOnTileType(static_cast<TileBaseType>(type));
    }
    _min = grid->MinTile;
    _max = grid->MaxTile;
    _rows = static_cast<std::size_t>(static_cast<long long>(_max.y) - _min.y + 1);
    Tiles.reserve(static_cast<std::size_t>(static_cast<long long>(_max.x) - _min.x + 1) * _rows);
    for (int x = _min.x; x <= _max.x; ++x) {
        for (int y = _min.y; y <= _max.y; ++y) {
            const IsoCell cell{x, y};
            const auto firstCost = static_cast<std::uint32_t>(_storyCosts.size());
            int energy = 0;
            const bool blocked = grid->IsTileWithObjects(cell) && AddStoryCosts(cell, energy);
            Tiles.emplace_back(cell, grid->GetTileType(cell), *this, energy, firstCost,
                static_cast<std::uint32_t>(_storyCosts.size()) - firstCost, blocked);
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
    _next.Begin(Tiles.data(), Tiles.size());
    start->CompareWeight(nullptr, _next);
    while (!_next.Empty()) {
        for (const auto& [from, to] : _next.Take()) {
            if (from->Weight != WeightTile::UNREACHED) {
                to->CompareWeight(from, _next);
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

bool MapEnergyMatrixComponent::PlayerCanStandOn(TileBaseType type) const
{
    const auto index = static_cast<std::size_t>(type);
    return index < _standOn.size() && _standOn[index];
}

bool MapEnergyMatrixComponent::AddStoryCosts(IsoCell cell, int& energy)
{
    bool blocked = false;
    for (const MapObject* object : Map->MapObjectsOn(cell)) {
        const auto* story = dynamic_cast<const MapObjectStory*>(object);
        const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
        if (entity == nullptr) {
            continue;
        }
        blocked = blocked || !entity->IsRemovable();
        if (entity->EnergyCount > 0) {
            _storyCosts.push_back({story, entity->EnergyCount});
            energy += entity->EnergyCount;
        }
    }
    return blocked;
}
