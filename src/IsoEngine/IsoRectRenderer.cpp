/*
 * Orders children by placing whatever is behind an object before the object itself, with depth
 * growing at each placement. RenderForce rebuilds all dependency lists and writes depths at once.
 * Render and OnRemoveChild only patch the lists, then start a spread that Update continues over
 * later frames. Both ways share the visited flags, depth and visitedCount, so these are reset
 * before each pass.
 */
#include "IsoEngine/IsoRectRenderer.h"

#include "IsoEngine/IsoObject.h"

#include <algorithm>

namespace {

constexpr float DEPTH_STEP = 0.1f;

} // namespace

void IsoRectRenderer::RenderForce()
{
    behindDependency.clear();
    const auto& children = Children();
    for (IsoObject* child : children) {
        Dependencies& set = behindDependency[child];
        for (IsoObject* other : children) {
            if (other != child && IsBehind(*child, *other)) {
                set.push_back(other);
            }
        }
    }
    // Drops a spread in progress, whose counters are about to be reset.
    _spreadIndex.reset();
    ClearVisited();
    depth = 0.0f;
    visitedCount = 0;
    for (IsoObject* child : children) {
        if (visitedCount == children.size()) {
            break;
        }
        if (!child->visited) {
            Place(*child, false);
        }
    }
}

// Retests only the pairs that involve this object; the other dependencies stand. Objects with a
// fixed depth leave everything as it is.
void IsoRectRenderer::Render(IsoObject& newObject)
{
    if (!newObject.IsDynamicZIndex()) {
        return;
    }
    Dependencies set;
    for (IsoObject* other : Children()) {
        if (other == &newObject) {
            continue;
        }
        other->visited = false;
        if (auto found = behindDependency.find(other); found != behindDependency.end()) {
            std::erase(found->second, &newObject);
        }
        if (IsBehind(newObject, *other)) {
            set.push_back(other);
        }
        if (IsBehind(*other, newObject)) {
            AddOnce(behindDependency[other], &newObject);
        }
    }
    // The moved object is placed again too, or it would keep its old depth.
    newObject.visited = false;
    behindDependency[&newObject] = std::move(set);
    depth = 0.0f;
    visitedCount = 0;
    StartSpread();
}

// The object is purged from every list as well as its own entry, since Place follows those
// pointers.
void IsoRectRenderer::OnRemoveChild(IsoObject& isoObject)
{
    IsoRenderer::OnRemoveChild(isoObject);
    behindDependency.erase(&isoObject);
    for (auto& [owner, set] : behindDependency) {
        std::erase(set, &isoObject);
    }
    ClearVisited();
    depth = 0.0f;
    visitedCount = 0;
    StartSpread();
}

void IsoRectRenderer::Update()
{
    if (_spreadIndex) {
        ContinueSpread();
    }
}

// Holds unless back starts beyond front's maximum on some axis: with front's maximum at (3, 3), a
// minimum of (2, 2) passes and (4, 1) fails. Overlapping objects can each be behind the other.
bool IsoRectRenderer::IsBehind(const IsoObject& front, const IsoObject& back)
{
    return front.PositionMax().x >= back.PositionMin().x && front.PositionMax().y >= back.PositionMin().y;
}

void IsoRectRenderer::AddOnce(Dependencies& set, IsoObject* isoObject)
{
    if (std::find(set.begin(), set.end(), isoObject) == set.end()) {
        set.push_back(isoObject);
    }
}

void IsoRectRenderer::Place(IsoObject& isoObject, bool intoSorted)
{
    // Marked before the recursion, so that objects behind each other do not recurse forever.
    isoObject.visited = true;
    ++visitedCount;
    if (auto found = behindDependency.find(&isoObject); found != behindDependency.end()) {
        for (IsoObject* behind : found->second) {
            if (!behind->visited) {
                Place(*behind, intoSorted);
            }
        }
    }
    // A fixed-depth object counts as visited and has its dependencies placed, but uses up no depth
    // step.
    if (!isoObject.IsDynamicZIndex()) {
        return;
    }
    if (intoSorted) {
        isoObject.sortedZ = depth;
    } else if (isoObject.ZIndex() != depth) {
        isoObject.SetZIndex(depth);
    }
    // If A is behind B and the pass starts at B, A gets 0 and B gets 0.1.
    depth += DEPTH_STEP;
}

void IsoRectRenderer::ClearVisited()
{
    for (IsoObject* child : Children()) {
        child->visited = false;
    }
}

void IsoRectRenderer::StartSpread()
{
    _spreadIndex = 0;
    ContinueSpread();
}

void IsoRectRenderer::ContinueSpread()
{
    const auto& children = Children();
    for (std::size_t i = *_spreadIndex; i < children.size() && visitedCount < children.size(); ++i) {
        if (!children[i]->visited) {
            Place(*children[i], true);
        }
        // A setting of -1 pauses after each index, 3 pauses after indices 0, 3 and 6, and 0
        // finishes in one go.
        const bool pause = ObjectsCountPerformingPerFrame == -1
            || (ObjectsCountPerformingPerFrame > 0 && i % static_cast<std::size_t>(ObjectsCountPerformingPerFrame) == 0);
        if (pause && visitedCount < children.size()) {
            _spreadIndex = i + 1;
            return;
        }
    }
    // Depths are applied only once the whole order is known, so a paused spread never shows a mix
    // of old and new.
    _spreadIndex.reset();
    for (IsoObject* child : children) {
        if (child->IsDynamicZIndex() && child->ZIndex() != child->sortedZ) {
            child->SetZIndex(child->sortedZ);
        }
    }
}
