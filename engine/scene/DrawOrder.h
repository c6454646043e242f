#pragma once
// The order things are drawn in, back to front: by sorting layer, then sorting
// order, then depth (a larger z is farther away and drawn first), then place in
// the hierarchy (an ancestor before its descendants, earlier siblings first).
// The renderers of a sorting group sort as one unit at the group's place, and
// among themselves inside it.

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SortingGroup.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class DrawOrder {
public:
    // Visits every object active in the hierarchy of the live scenes, in
    // hierarchy order, with the order prefix of the sorting groups around it and
    // its position in the walk.
    using Visitor = std::function<void(GameObject& object, const DrawOrder& groups, int position)>;
    static void Walk(const Visitor& visit);
    // The object's sorting group, enabled or not, or null: a caller that walks
    // every frame may find it faster than by asking the object.
    using GroupFinder = std::function<const SortingGroup*(const GameObject& object)>;
    static void Walk(const GroupFinder& groupOf, const Visitor& visit);
    // As Walk, with the finder and the visitor called directly rather than
    // through std::function: the draw list walks every object every frame.
    template <class GroupOf, class Visit>
    static void WalkDirect(const GroupOf& groupOf, const Visit& visit);

    // The key of something drawn on an object met in the walk.
    DrawOrder Then(std::string_view sortingLayer, int sortingOrder, const GameObject& object, int position) const;

    // True when this is drawn before (below) the other. Nearly all keys part
    // at their first level, so that level is compared here, inline: a frame
    // sorts thousands of keys.
    bool IsBefore(const DrawOrder& other) const
    {
        if (_count != 0 && other._count != 0) {
            const Level& mine = LevelAt(0);
            const Level& theirs = other.LevelAt(0);
            if (mine.LayerValue != theirs.LayerValue) {
                return mine.LayerValue < theirs.LayerValue;
            }
            if (mine.Order != theirs.Order) {
                return mine.Order < theirs.Order;
            }
            if (mine.Depth != theirs.Depth) {
                return mine.Depth > theirs.Depth;
            }
        }
        return IsBeforeByLevels(other);
    }

private:
    struct Level {
        int LayerValue;
        int Order;
        float Depth;
        int Position;
        const GameObject* Owner;
    };

    template <class GroupOf, class Visit>
    static void WalkFrom(GameObject& object, const DrawOrder& groups, int& position, const GroupOf& groupOf,
        const Visit& visit);
    template <class GroupOf, class Visit>
    static void VisitWithChildren(GameObject& object, const DrawOrder& groups, int here, int& position,
        const GroupOf& groupOf, const Visit& visit);
    static void Prefetch(const GameObject& object);
    const Level& LevelAt(std::size_t index) const { return _count <= InlineLevels ? _inline[index] : _deeper[index]; }
    bool IsBeforeByLevels(const DrawOrder& other) const;

    // A renderer under up to three sorting groups, as the farm's deepest are,
    // keeps its levels in place: a frame's list is built without allocating.
    static constexpr std::size_t InlineLevels = 4;
    static constexpr std::size_t CacheLine = 64;
    std::array<Level, InlineLevels> _inline{};
    // Every level, once there are more than fit in place.
    std::vector<Level> _deeper;
    std::size_t _count = 0;
};

template <class GroupOf, class Visit>
void DrawOrder::WalkDirect(const GroupOf& groupOf, const Visit& visit)
{
    int position = 0;
    for (std::size_t root = 0; root < SceneManager::RootCount(); ++root) {
        WalkFrom(SceneManager::RootAt(root), DrawOrder{}, position, groupOf, visit);
    }
}

template <class GroupOf, class Visit>
void DrawOrder::WalkFrom(GameObject& object, const DrawOrder& groups, int& position, const GroupOf& groupOf,
    const Visit& visit)
{
    if (!object.ActiveInHierarchy()) {
        return;
    }
    int here = position++;
    // Nearly no object has a group of its own: they pass their parent's key on
    // rather than build a copy.
    const SortingGroup* group = groupOf(object);
    if (group != nullptr && group->IsActiveAndEnabled()) {
        const DrawOrder grouped = groups.Then(group->SortingLayerName(), group->SortingOrder(), object, here);
        VisitWithChildren(object, grouped, here, position, groupOf, visit);
    } else {
        VisitWithChildren(object, groups, here, position, groupOf, visit);
    }
}

template <class GroupOf, class Visit>
void DrawOrder::VisitWithChildren(GameObject& object, const DrawOrder& groups, int here, int& position,
    const GroupOf& groupOf, const Visit& visit)
{
    visit(object, groups, here);
    const std::size_t count = object.ChildCount();
    for (std::size_t index = 0; index < count; ++index) {
        // A walk over thousands of objects mostly waits for memory: the next
        // sibling is fetched while this one is walked.
        if (index + 1 < count) {
            Prefetch(object.GetChild(index + 1));
        }
        WalkFrom(object.GetChild(index), groups, position, groupOf, visit);
    }
}

inline void DrawOrder::Prefetch(const GameObject& object)
{
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t line = 0; line < sizeof(GameObject); line += CacheLine) {
        __builtin_prefetch(bytes + line);
    }
}

} // namespace engine
