/*
 * Builds and compares draw keys. A key lists one level for each enclosing sorting group, outermost
 * first, then one for the drawn thing; Then adds a level to a copy, and IsBeforeByLevels settles
 * the pairs that IsBefore leaves tied.
 */
#include "engine/scene/DrawOrder.h"

#include <tuple>

namespace engine {

void DrawOrder::Walk(const Visitor& visit)
{
    Walk([](const GameObject& object) -> const SortingGroup* { return object.GetComponent<SortingGroup>(); }, visit);
}

void DrawOrder::Walk(const GroupFinder& groupOf, const Visitor& visit)
{
    WalkDirect(groupOf, visit);
}

DrawOrder DrawOrder::Then(std::string_view sortingLayer, int sortingOrder, const GameObject& object, int position) const
{
    DrawOrder next = *this;
    const Level level{SortingLayer::ValueOf(sortingLayer), sortingOrder, object.GetTransform().Position().z, position, &object};
    if (_count < InlineLevels) {
        next._inline[_count] = level;
    } else {
        // The fifth level takes the first four along, since LevelAt reads only _deeper once _count
        // passes four.
        if (_count == InlineLevels) {
            next._deeper.assign(_inline.begin(), _inline.end());
        }
        next._deeper.push_back(level);
    }
    ++next._count;
    return next;
}

bool DrawOrder::IsBeforeByLevels(const DrawOrder& other) const
{
    std::size_t shared = std::min(_count, other._count);
    for (std::size_t i = 0; i < shared; ++i) {
        const Level& mine = LevelAt(i);
        const Level& theirs = other.LevelAt(i);
        // Depth is negated so that z 5 sorts before z 2.
        auto sortKey = [](const Level& level) { return std::tuple(level.LayerValue, level.Order, -level.Depth); };
        if (sortKey(mine) != sortKey(theirs)) {
            return sortKey(mine) < sortKey(theirs);
        }
        // With one owner, as for two renderers in the same group, the next level decides.
        if (mine.Owner != theirs.Owner) {
            return mine.Position < theirs.Position;
        }
    }
    return _count < other._count;
}

} // namespace engine
