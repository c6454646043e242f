/*
 * Files enabled colliders in a grid and brings it up to date only when a point is queried.
 * Tracking, shape changes and transform moves merely set marks; a query first refreshes, turning
 * moved transforms into dirty entries and filing those again, then reads the grid. Each entry
 * holds a chain of counted placements, one for its transform and one for each parent, which
 * colliders under the same parents share. An entry's slot is also its id in the grid, and freed
 * slots and placements are reused.
 */
#include "engine/scene/ColliderIndex.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The grid's cells are sized again when the number of colliders has grown or
// shrunk this many times since it was last sized.
constexpr int IndexResizeFactor = 2;
// Below this many colliders the first sizing stands.
constexpr int IndexSizingFloor = 16;

// A free place of the list, reused first, or a new one at its end.
template <typename Item>
int TakeIndexPlace(std::vector<Item>& items, std::vector<int>& freePlaces)
{
    // Growing the list may move its items, so callers take references into it only after this
    // call.
    if (freePlaces.empty()) {
        items.emplace_back();
        return static_cast<int>(items.size()) - 1;
    }
    const int place = freePlaces.back();
    freePlaces.pop_back();
    return place;
}

} // namespace

ColliderIndex& ColliderIndex::Instance()
{
    // Never destroyed: colliders of static lifetime may end after it would.
    static auto* index = new ColliderIndex;
    return *index;
}

void ColliderIndex::Track(Collider2D& collider)
{
    if (collider._indexSlot >= 0) {
        return;
    }
    const int slot = TakeIndexPlace(_entries, _freeEntries);
    collider._indexSlot = slot;
    _entries[static_cast<std::size_t>(slot)].Collider = &collider;
    ++_tracked;
    // Chain and bounds stay unset until the next query files the marked slot.
    MarkChanged(collider);
}

void ColliderIndex::Untrack(Collider2D& collider)
{
    const int slot = collider._indexSlot;
    if (slot < 0) {
        return;
    }
    Entry& entry = _entries[static_cast<std::size_t>(slot)];
    _grid.Remove(slot);
    Unchain(entry);
    // Dirty is left as it is: a slot still listed in _dirty is skipped while empty, or filed for
    // the collider that reuses it.
    entry.Collider = nullptr;
    _freeEntries.push_back(slot);
    collider._indexSlot = -1;
    --_tracked;
}

void ColliderIndex::MarkChanged(Collider2D& collider)
{
    if (collider._indexSlot < 0) {
        return;
    }
    Entry& entry = _entries[static_cast<std::size_t>(collider._indexSlot)];
    // The flag keeps a slot from being listed twice, however often its collider changes between
    // queries.
    if (!entry.Dirty) {
        entry.Dirty = true;
        _dirty.push_back(collider._indexSlot);
    }
}

void ColliderIndex::Candidates(Vector2 point, std::vector<Collider2D*>& found)
{
    Refresh();
    _ids.clear();
    _grid.Candidates(point, _ids);
    for (int id : _ids) {
        // Never null here, as untracking takes the slot out of the grid at once.
        found.push_back(_entries[static_cast<std::size_t>(id)].Collider);
    }
}

void ColliderIndex::NoteMoved(const Transform& transform)
{
    // The address serves only as a key, so a transform that is ending can be looked up too.
    auto known = _placementOf.find(&transform);
    if (known == _placementOf.end()) {
        return;
    }
    Placement& placement = _placements[static_cast<std::size_t>(known->second)];
    if (!placement.Moved) {
        placement.Moved = true;
        _moved.push_back(known->second);
    }
}

void ColliderIndex::Refresh()
{
    if (_tracked == 0) {
        return;
    }
    // Sized for 40 colliders, the grid is sized again above 80 or below 20; sized for 16 or fewer,
    // only above 32. A cell side of zero means it was never sized.
    if (_grid.CellSide() == 0.0f || _tracked > IndexResizeFactor * std::max(_sizedFor, IndexSizingFloor)
        || (_sizedFor > IndexSizingFloor && IndexResizeFactor * _tracked < _sizedFor)) {
        // Resizing files every tracked collider, which uses up the moved and dirty marks as well.
        Resize();
        return;
    }
    // This must come before the loop, because it adds the entries below moved transforms to
    // _dirty.
    if (!_moved.empty()) {
        MarkMovedEntries();
    }
    for (int slot : _dirty) {
        Entry& entry = _entries[static_cast<std::size_t>(slot)];
        entry.Dirty = false;
        if (entry.Collider != nullptr) {
            File(slot);
            _grid.Insert(slot, entry.Bounds);
        }
    }
    _dirty.clear();
}

void ColliderIndex::MarkMovedEntries()
{
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        if (entry.Collider == nullptr || entry.Dirty) {
            continue;
        }
        // A moved parent carries all below it along, so one moved placement anywhere in the chain
        // is enough.
        const bool moved = std::any_of(entry.Chain.begin(), entry.Chain.end(),
            [this](int placement) { return _placements[static_cast<std::size_t>(placement)].Moved; });
        if (moved) {
            entry.Dirty = true;
            _dirty.push_back(static_cast<int>(slot));
        }
    }
    ForgetMoves();
}

void ColliderIndex::ForgetMoves()
{
    for (int placement : _moved) {
        _placements[static_cast<std::size_t>(placement)].Moved = false;
    }
    _moved.clear();
}

void ColliderIndex::Resize()
{
    ForgetMoves();
    std::vector<float> extents;
    extents.reserve(static_cast<std::size_t>(_tracked));
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        Entry& entry = _entries[slot];
        entry.Dirty = false;
        if (entry.Collider == nullptr) {
            continue;
        }
        File(static_cast<int>(slot));
        float extent = std::max(entry.Bounds.width, entry.Bounds.height);
        // Empty and infinite bounds are left out, so the cell side stays a positive, finite
        // length.
        if (std::isfinite(extent) && extent > 0.0f) {
            extents.push_back(extent);
        }
    }
    _dirty.clear();
    // The typical shape covers about one cell.
    float side = 1.0f;
    if (!extents.empty()) {
        // The median keeps a few huge shapes from swelling the cells: extents of 1, 2 and 50 give
        // a side of 2.
        auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
        std::nth_element(extents.begin(), middle, extents.end());
        side = *middle;
    }
    _grid.Reset(side);
    // A second pass is needed because the side depends on the bounds of all colliders, and Reset
    // has emptied the grid.
    for (std::size_t slot = 0; slot < _entries.size(); ++slot) {
        if (_entries[slot].Collider != nullptr) {
            _grid.Insert(static_cast<int>(slot), _entries[slot].Bounds);
        }
    }
    _sizedFor = _tracked;
}

void ColliderIndex::File(int slot)
{
    Entry& entry = _entries[static_cast<std::size_t>(slot)];
    // The parents may have changed, so the old chain is given back before the new one is built
    // from the collider's transform up to the root.
    Unchain(entry);
    for (const Transform* transform = &entry.Collider->GetTransform(); transform != nullptr; transform = transform->Parent()) {
        entry.Chain.push_back(Acquire(*transform));
    }
    entry.Bounds = entry.Collider->Bounds();
}

void ColliderIndex::Unchain(Entry& entry)
{
    for (int placement : entry.Chain) {
        Release(placement);
    }
    entry.Chain.clear();
}

int ColliderIndex::Acquire(const Transform& transform)
{
    auto known = _placementOf.find(&transform);
    if (known != _placementOf.end()) {
        Placement& placement = _placements[static_cast<std::size_t>(known->second)];
        if (placement.Owner.IsAlive()) {
            ++placement.Users;
            return known->second;
        }
        // A new transform where a dead one was: the old record waits for its users.
        _placementOf.erase(known);
    }
    const int index = TakeIndexPlace(_placements, _freePlacements);
    Placement& placement = _placements[static_cast<std::size_t>(index)];
    placement.Owner = &transform;
    placement.Target = &transform;
    placement.Users = 1;
    placement.Moved = false;
    transform._placeWatched = true;
    _placementOf.emplace(&transform, index);
    return index;
}

void ColliderIndex::Release(int index)
{
    Placement& placement = _placements[static_cast<std::size_t>(index)];
    // Other colliders may still hang from this transform; the record goes with its last user.
    if (--placement.Users > 0) {
        return;
    }
    // The address may by now belong to a newer record, so the pair is erased only if it still
    // names this one.
    auto known = _placementOf.find(placement.Target);
    if (known != _placementOf.end() && known->second == index) {
        _placementOf.erase(known);
    }
    if (const Transform* transform = placement.Owner.Get()) {
        transform->_placeWatched = false;
    }
    // The index may still be listed in _moved; ForgetMoves then merely clears a flag that is
    // already false.
    placement = {};
    _freePlacements.push_back(index);
}

} // namespace engine
