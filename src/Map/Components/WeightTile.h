#pragma once
// One cell of the energy cost matrix: the least story energy found so far to
// reach it from the player, and the tile it is best reached from. The tiles
// form a tree under the player's tile; a cheaper way into a tile makes its
// whole subtree cheaper by the same amount.

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"

#include <climits>
#include <cstddef>
#include <unordered_set>
#include <utility>
#include <vector>

class MapEnergyMatrixComponent;
class MapObjectStory;

class WeightTile {
public:
    // A way through one tile into the next.
    using Step = std::pair<WeightTile*, WeightTile*>;
    // The ways of one pass, in the order offered, each once.
    class Steps {
    public:
        void Add(WeightTile* from, WeightTile* to);
        bool Empty() const { return _list.empty(); }
        // The pass's ways; the queue is empty afterwards.
        std::vector<Step> Take();

    private:
        struct StepHash {
            std::size_t operator()(const Step& step) const noexcept;
        };
        std::vector<Step> _list;
        std::unordered_set<Step, StepHash> _seen;
    };
    static constexpr int UNREACHED = INT_MAX;

    // stories: the story objects on the cell, which stay put while the
    // matrix is calculated.
    WeightTile(IsoCell position, TileBaseType type, std::vector<const MapObjectStory*> stories,
        MapEnergyMatrixComponent& matrix);
    WeightTile(const WeightTile&) = delete;
    WeightTile& operator=(const WeightTile&) = delete;

    IsoCell Position() const { return _position; }
    WeightTile* Parent() const { return _parent; }
    // Moves the tile from the old parent's children to the new one's.
    void SetParent(WeightTile* parent);
    const std::vector<WeightTile*>& Children() const { return _children; }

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
    std::vector<const MapObjectStory*> _stories;
    // An object on the cell cannot be removed: no way enters it.
    bool _blocked;
    WeightTile* _parent = nullptr;
    std::vector<WeightTile*> _children;
};
