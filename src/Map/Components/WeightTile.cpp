/*
 * Finds the cheapest ways over the matrix by relaxing tiles pass by pass. CompareWeight accepts a
 * way only if it is strictly cheaper, hangs the tile under its new parent, lowers the whole
 * subtree and offers the neighbours to Steps. Take hands those offers out for the next pass while
 * new ones gather in a second list.
 */
#include "Map/Components/WeightTile.h"

#include "Map/Components/MapEnergyMatrixComponent.h"

#include <algorithm>
#include <array>
#include <limits>

void WeightTile::Steps::Begin(const WeightTile* first, std::size_t count)
{
    _first = first;
    _list.clear();
    _taken.clear();
    // Four marks for each tile, so 100 tiles need 400. The table only grows, and its new entries
    // are 0, which is never the number of a running pass.
    if (_marks.size() < count * 4) {
        _marks.resize(count * 4, 0);
    }
    // The last matrix's marks stay below the new pass.
    Take();
}

const std::vector<WeightTile::Step>& WeightTile::Steps::Take()
{
    // The two lists trade places, so the caller can walk the taken ways while CompareWeight adds
    // new ones, and both keep their memory.
    std::swap(_taken, _list);
    _list.clear();
    // A new pass number makes all the old marks stale without touching them. They are cleared only
    // when the number reaches its limit.
    if (++_pass == std::numeric_limits<std::uint32_t>::max()) {
        std::fill(_marks.begin(), _marks.end(), 0);
        _pass = 1;
    }
    return _taken;
}

WeightTile::WeightTile(
    IsoCell position, TileBaseType type, MapEnergyMatrixComponent& matrix, int energy, std::uint32_t firstCost, bool blocked)
    : _position(position)
    , _matrix(&matrix)
    , _type(type)
    , _energy(energy)
    , _firstCost(firstCost)
    , _blocked(blocked)
{
}

// The parent must not lie below this tile: the links would form a ring and the walk in
// SetDiffWeight would not end.
void WeightTile::SetParent(WeightTile* parent)
{
    if (_parent != nullptr) {
        (_previousSibling != nullptr ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
        if (_nextSibling != nullptr) {
            _nextSibling->_previousSibling = _previousSibling;
        }
    }
    _parent = parent;
    _previousSibling = nullptr;
    _nextSibling = nullptr;
    if (_parent != nullptr) {
        _nextSibling = _parent->_firstChild;
        if (_nextSibling != nullptr) {
            _nextSibling->_previousSibling = this;
        }
        _parent->_firstChild = this;
    }
}

void WeightTile::CompareWeight(WeightTile* parent, Steps& next)
{
    const int through = parent != nullptr ? parent->Weight : 0;
    // In 64 bits: an unreached tile holds the largest int.
    const long long diff = static_cast<long long>(Weight) - (static_cast<long long>(through) + EnterCost(parent));
    // With a weight of 12, a parent at 5 and an entry cost of 4, diff is 3 and the tile drops to
    // 9. An equally cheap way gives 0 and is dropped, so ties do not keep the passes going.
    if (diff < 1) {
        return;
    }
    SetParent(parent);
    SetDiffWeight(static_cast<int>(diff));
    OfferNeighbours(next);
}

void WeightTile::SetDiffWeight(int diff)
{
    // A long way is a deep tree: walked in order through the links, without
    // recursion or a stack.
    WeightTile* tile = this;
    for (;;) {
        tile->Weight -= diff;
        if (tile->_firstChild != nullptr) {
            tile = tile->_firstChild;
            continue;
        }
        // Climbs until a sibling is left to visit. It stops at the starting tile, whose own
        // siblings must keep their weight.
        while (tile != this && tile->_nextSibling == nullptr) {
            tile = tile->_parent;
        }
        if (tile == this) {
            return;
        }
        tile = tile->_nextSibling;
    }
}

int WeightTile::EnterCost(const WeightTile* parent) const
{
    // With no priced object on the parent's side nothing can be shared, so the full entry cost
    // applies.
    if (parent == nullptr || parent->_firstCost == NO_COST) {
        return _energy;
    }
    const std::vector<MapEnergyMatrixComponent::StoryCost>& costs = _matrix->StoryCosts();
    int energy = 0;
    // If this tile holds objects costing 3 and 5 and the parent already holds the first, entering
    // costs 5.
    for (std::uint32_t own = _firstCost; own != NO_COST; own = costs[own].Next) {
        // An object over several cells is paid once, on entering it.
        bool shared = false;
        for (std::uint32_t other = parent->_firstCost; other != NO_COST && !shared; other = costs[other].Next) {
            shared = costs[other].Story == costs[own].Story;
        }
        if (!shared) {
            energy += costs[own].Energy;
        }
    }
    return energy;
}

void WeightTile::OfferNeighbours(Steps& next)
{
    // Such a tile can be reached and weighed, but no way leads on through it.
    if (!_matrix->PlayerCanStandOn(_type)) {
        return;
    }
    const std::array<IsoCell, 4> around{IsoCell{_position.x, _position.y - 1}, IsoCell{_position.x + 1, _position.y},
        IsoCell{_position.x, _position.y + 1}, IsoCell{_position.x - 1, _position.y}};
    // The direction also picks the mark in Steps, so this order has to stay 0 to 3.
    for (int direction = 0; direction < 4; ++direction) {
        WeightTile* neighbour = _matrix->TileAt(around[static_cast<std::size_t>(direction)]);
        if (neighbour != nullptr && neighbour != _parent && !neighbour->_blocked) {
            next.Add(this, direction, neighbour);
        }
    }
}
