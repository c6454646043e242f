#pragma once
// The enabled colliders filed by world bounds in a grid, for point queries.
// It is kept current lazily: a collider that is enabled, disabled, reshaped or
// moved to another parent is marked, the transforms the colliders hang from
// report a change of their local values or their end, and each query files
// again only what moved. A still scene costs a query no walk over its colliders.

#include "engine/core/Vector.h"
#include "engine/scene/ColliderGrid.h"
#include "engine/scene/Handle.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Collider2D;
class Transform;

class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Track(Collider2D& collider);
    void Untrack(Collider2D& collider);
    // Its shape or its chain of parents changed.
    void MarkChanged(Collider2D& collider);

    // Appends the tracked colliders whose bounds may hold the point, in no fixed order.
    void Candidates(Vector2 point, std::vector<Collider2D*>& found);

    // A watched transform's local values changed, or it ends.
    void NoteMoved(const Transform& transform);

private:
    // One transform the colliders hang from, watched while it has users.
    struct Placement {
        Handle<const Transform> Owner;
        const Transform* Target = nullptr;
        int Users = 0;
        bool Moved = false;
    };
    struct Entry {
        Collider2D* Collider = nullptr;
        // The placements of the collider's transform and of each parent's.
        std::vector<int> Chain;
        Rect Bounds;
        bool Dirty = false;
    };

    ColliderIndex() = default;

    void Refresh();
    void MarkMovedEntries();
    void ForgetMoves();
    void Resize();
    void File(int slot);
    void Unchain(Entry& entry);
    int Acquire(const Transform& transform);
    void Release(int placement);

    std::vector<Entry> _entries;
    std::vector<int> _freeEntries;
    std::vector<int> _dirty;
    std::vector<Placement> _placements;
    std::vector<int> _freePlacements;
    // The placements marked moved since the last query.
    std::vector<int> _moved;
    std::unordered_map<const Transform*, int> _placementOf;
    ColliderGrid _grid;
    std::vector<int> _ids;
    int _tracked = 0;
    int _sizedFor = 0;
};

} // namespace engine
