#pragma once
// One cell of the energy cost matrix: the least story energy found so far to
// reach it from the player, and the tile it is best reached from. The tiles
// form a tree under the player's tile; a cheaper way into a tile makes its
// whole subtree cheaper by the same amount. The tree is linked through the
// tiles themselves, so relaxing allocates nothing.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class MapEnergyMatrixComponent;

class WeightTile {
public:
    // A way through one tile into the next.
    using Step = std::pair<WeightTile*, WeightTile*>;
    // The ways of one pass, in the order offered, each once; over the
    // matrix's tiles, whose four ways out each have a mark.
    class Steps {
    public:
        // For the tiles first .. first + count; the marks are kept between matrices.
        void Begin(const WeightTile* first, std::size_t count);
        // to is the neighbour of from in direction (0..3, the order offered).
        void Add(WeightTile* from, int direction, WeightTile* to)
        {
            std::uint32_t& mark = _marks[static_cast<std::size_t>(from - _first) * 4 + static_cast<std::size_t>(direction)];
            if (mark != _pass) {
                mark = _pass;
                _list.emplace_back(from, to);
            }
        }
        bool Empty() const { return _list.empty(); }
        // The pass's ways, valid until the next Take; the queue is empty afterwards.
        const std::vector<Step>& Take();

    private:
        const WeightTile* _first = nullptr;
        std::vector<Step> _list;
        std::vector<Step> _taken;
        // _pass for a way already in this pass.
        std::vector<std::uint32_t> _marks;
        std::uint32_t _pass = 1;
    };
    static constexpr int UNREACHED = INT_MAX;

    // No priced object on the tile.
    static constexpr std::uint32_t NO_COST = UINT32_MAX;

    // energy: what entering the cell costs from a tile sharing none of its
    // objects; firstCost: the first of its priced objects in the matrix's
    // list, or NO_COST; blocked: an object on it cannot be removed.
    WeightTile(IsoCell position, TileBaseType type, MapEnergyMatrixComponent& matrix, int energy, std::uint32_t firstCost,
        bool blocked);
    // Moved only while the matrix is built, before any tile links another.
    WeightTile(WeightTile&&) noexcept = default;
    WeightTile(const WeightTile&) = delete;
    WeightTile& operator=(const WeightTile&) = delete;
    WeightTile& operator=(WeightTile&&) = delete;
    ~WeightTile() = default;

    IsoCell Position() const { return _position; }
    WeightTile* Parent() const { return _parent; }
    // Moves the tile from the old parent's children to the new one's.
    void SetParent(WeightTile* parent);
    bool HasChildren() const { return _firstChild != nullptr; }

    // Relaxes this tile through parent (none for the player's own tile) and
    // offers its neighbours to next when the way is cheaper.
    void CompareWeight(WeightTile* parent, Steps& next);
    // Lowers this tile and every tile below it by diff.
    void SetDiffWeight(int diff);

    int Weight = UNREACHED;

private:
    // The energy paid on entering this tile from parent.
    int EnterCost(const WeightTile* parent) const;
    void OfferNeighbours(Steps& next);

    IsoCell _position;
    MapEnergyMatrixComponent* _matrix;
    TileBaseType _type;
    int _energy;
    std::uint32_t _firstCost;
    bool _blocked;
    WeightTile* _parent = nullptr;
    WeightTile* _firstChild = nullptr;
    WeightTile* _nextSibling = nullptr;
    WeightTile* _previousSibling = nullptr;
};
