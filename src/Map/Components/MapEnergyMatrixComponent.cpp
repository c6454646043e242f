/*
 * Finds the cheapest routes from the player's cell in two stages: Refill builds a WeightTile per
 * cell from the grid's types and the story objects' costs, then Calculate relaxes weights outward
 * until no step is left. Tiles remember their parent, and GetPath follows those links back. Object
 * updates only set a dirty flag, and TryCalculate rebuilds when a path is wanted. The tiles and
 * the side arrays share the cell order of IndexOf, so they must be filled alike.
 */
#include "Map/Components/MapEnergyMatrixComponent.h"

#include "Events/EventController.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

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
        // The delegate is built anew, so it must name the same object and method as the one in
        // Create to match it.
        EventController::RemoveListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, &MapEnergyMatrixComponent::OnUserMapObjectUpdated));
    }
}

namespace {

// Nearly every object of an island is a story object: its exact type is
// compared first, as the full cast costs many times more.
const MapObjectStory* MatrixStoryObject(const IsoObject* object)
{
    if (object != nullptr && typeid(*object) == typeid(MapObjectStory)) {
        return static_cast<const MapObjectStory*>(object);
    }
    // Catches classes derived from MapObjectStory; null and other objects give null.
    return dynamic_cast<const MapObjectStory*>(object);
}

} // namespace

void MapEnergyMatrixComponent::OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate&) { _dirty = true; }

void MapEnergyMatrixComponent::Refill()
{
    // Everything is reset before the early return, so without a usable grid the maximum lies below
    // the minimum and TileAt finds no cell.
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
        // Without a player no tile type can be stood on.
        _standOn[type] = player != nullptr && player->CanPlaceOnTileType(static_cast<TileBaseType>(type));
    }
    _min = grid->MinTile;
    _max = grid->MaxTile;
    // Widened before subtracting, so that extreme bounds cannot overflow. With y from -2 to 3
    // there are 6 rows.
    _rows = static_cast<std::size_t>(static_cast<long long>(_max.y) - _min.y + 1);
    // Types come first, because PriceStoryObjects sizes its arrays by their number.
    ReadTypes(*grid);
    PriceStoryObjects(*grid);
    Tiles.reserve(_types.size());
    std::size_t index = 0;
    // The running index must agree with IndexOf: with 6 rows, column 2 and row 1 give 2 * 6 + 1 =
    // 13.
    for (int x = _min.x; x <= _max.x; ++x) {
        for (int y = _min.y; y <= _max.y; ++y, ++index) {
            Tiles.emplace_back(IsoCell{x, y}, _types[index], *this, _energies[index], _firstCosts[index], _blocked[index] != 0);
        }
    }
}

void MapEnergyMatrixComponent::ReadTypes(const IsoTileMatrixAbstract& grid)
{
    // A grid's tile types are set when it loads and never change.
    if (_typesOf == &grid && _typesMin == _min && _typesMax == _max) {
        return;
    }
    // The bounds are remembered with the grid because the types are stored by position within
    // them.
    _typesOf = &grid;
    _typesMin = _min;
    _typesMax = _max;
    _types.clear();
    for (int x = _min.x; x <= _max.x; ++x) {
        for (int y = _min.y; y <= _max.y; ++y) {
            _types.push_back(grid.GetTileType(x, y));
        }
    }
}

void MapEnergyMatrixComponent::PriceStoryObjects(const IsoTileMatrixAbstract& grid)
{
    _firstCosts.assign(_types.size(), WeightTile::NO_COST);
    _energies.assign(_types.size(), 0);
    _blocked.assign(_types.size(), 0);
    // Object by object rather than cell by cell: few cells have any. The grid
    // lists an object on the existing cells of its footprint, and the map's
    // lookups only objects with a model.
    for (const IsoObject* child : Map->Children) {
        const MapObjectStory* story = MatrixStoryObject(child);
        const EntityStory* entity = story != nullptr && story->UserMapObject != nullptr && story->IsRepresentInMatrix()
            ? story->StoryEntity()
            : nullptr;
        // A removable object without an energy cost changes nothing. One that cannot be removed
        // goes on even at zero cost, since it blocks.
        if (entity == nullptr || (entity->IsRemovable() && entity->EnergyCount <= 0)) {
            continue;
        }
        const IsoCell low = story->PositionMin();
        const IsoCell high = story->PositionMax();
        // Clamping to the bounds is essential: Tiles is still empty here, so IndexOf would return
        // 0 for an outside cell and its cost would land on the first tile.
        for (int x = std::max(low.x, _min.x); x <= std::min(high.x, _max.x); ++x) {
            for (int y = std::max(low.y, _min.y); y <= std::min(high.y, _max.y); ++y) {
                if (!grid.IsTileExist(x, y)) {
                    continue;
                }
                const std::size_t index = IndexOf({x, y});
                // Once blocked, a tile stays blocked whatever other objects stand on it.
                _blocked[index] = _blocked[index] != 0 || !entity->IsRemovable() ? 1 : 0;
                if (entity->EnergyCount > 0) {
                    // New entries go to the head of the tile's chain. Objects costing 5 and then 3
                    // on one tile, as the first two priced, become entries 0 and 1: the tile
                    // points to 1, entry 1 to 0, and entry 0 ends the chain. The tile's energy is
                    // 8.
                    _storyCosts.push_back({story, entity->EnergyCount, _firstCosts[index]});
                    _firstCosts[index] = static_cast<std::uint32_t>(_storyCosts.size() - 1);
                    _energies[index] += entity->EnergyCount;
                }
            }
        }
    }
}

void MapEnergyMatrixComponent::Calculate()
{
    // Rebuilds the tile array, so pointers obtained earlier from TileAt must not be used
    // afterwards.
    Refill();
    const MapObject* player = Map != nullptr ? Map->Player.Get() : nullptr;
    WeightTile* start = player != nullptr ? TileAt(player->Position()) : nullptr;
    if (start == nullptr) {
        return;
    }
    _next.Begin(Tiles.data(), Tiles.size());
    // The player's tile is the seed and has no tile before it, hence the null source.
    start->CompareWeight(nullptr, _next);
    while (!_next.Empty()) {
        for (const auto& [from, to] : _next.Take()) {
            // A step from a tile that is still unreached has no weight to pass on and is skipped.
            if (from->Weight != WeightTile::UNREACHED) {
                to->CompareWeight(from, _next);
            }
        }
    }
}

void MapEnergyMatrixComponent::TryCalculate()
{
    // However many objects change between two queries, they cost one rebuild.
    if (_dirty) {
        Calculate();
    }
    _dirty = false;
}

std::vector<IsoCell> MapEnergyMatrixComponent::GetPath(IsoCell toPoint)
{
    TryCalculate();
    std::vector<IsoCell> path;
    // Walks from the target back to the player, whose tile has no parent and is left out. For a
    // way from (0, 0) through (1, 0) to (2, 0) this collects (2, 0), (1, 0), and the return
    // reverses them.
    for (const WeightTile* tile = TileAt(toPoint); tile != nullptr && tile->Parent() != nullptr; tile = tile->Parent()) {
        path.push_back(tile->Position());
    }
    return {path.rbegin(), path.rend()};
}

bool MapEnergyMatrixComponent::PlayerCanStandOn(TileBaseType type) const
{
    const auto index = static_cast<std::size_t>(type);
    // A type beyond the table is refused instead of being read past its end.
    return index < _standOn.size() && _standOn[index];
}
