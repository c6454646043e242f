/*
 * Answers point queries and pair contact tests over 2D colliders. A point query takes candidates
 * from the collider grid, drops those that are not live or do not contain the point, and sorts the
 * rest back to front; the depth ray filters and reorders that same result. Sorting first builds
 * draw orders without places in the walk and computes places only when a tie may need them. The
 * contact test does not use the grid: it builds both world shapes from the current transforms and
 * picks the circle, quad or mixed test.
 */
#include "engine/scene/Physics2D.h"

#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/CircleCollider2D.h"
#include "engine/scene/Collider2D.h"
#include "engine/scene/ColliderIndex.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

struct OverlapHit {
    DrawOrder Order;
    // Among the hit colliders of one object, the order of its components.
    int ComponentIndex = 0;
    Collider2D* Collider = nullptr;
};

// Places in the walk of the objects whose place decides a tie; an object not
// listed is at 0.
using OverlapPlaces = std::vector<std::pair<const GameObject*, int>>;

bool OverlapInLiveScene(const Collider2D& collider)
{
    const Scene* scene = collider.GetGameObject().GetScene();
    return collider.IsActiveAndEnabled() && scene != nullptr && scene->IsLoaded();
}

const SortingGroup* OverlapSortingGroup(const GameObject& object)
{
    const auto* group = object.GetComponent<SortingGroup>();
    // A disabled group counts as no group, so it adds no level to the draw order.
    return group != nullptr && group->IsActiveAndEnabled() ? group : nullptr;
}

// The object and its ancestors that hold a sorting group, outermost first.
std::vector<const GameObject*> OverlapOrderOwners(const GameObject& object)
{
    // The object is listed even without a group, because the order of its own renderer can tie as
    // well and then needs a place in the walk.
    std::vector<const GameObject*> owners{&object};
    for (const GameObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        if (OverlapSortingGroup(*node) != nullptr) {
            owners.push_back(node);
        }
    }
    std::reverse(owners.begin(), owners.end());
    return owners;
}

// Where the walk of the live scenes meets the object: its scene's place, then
// the sibling indices from its root down (an ancestor sorts before its descendants).
std::vector<int> OverlapWalkPath(const GameObject& object, const std::vector<Scene*>& scenes)
{
    // Collected from the object upwards and reversed at the end: an object at sibling index 2
    // under a root at index 1 in the first scene gives {0, 1, 2}.
    std::vector<int> path;
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        path.push_back(node->GetSiblingIndex());
    }
    auto scene = std::find(scenes.begin(), scenes.end(), object.GetScene());
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// Places in the walk for every object whose place may decide a tie, in the
// same order as the full walk would number them.
OverlapPlaces OverlapWalkPlaces(const std::vector<OverlapHit>& hits)
{
    const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    std::vector<std::pair<std::vector<int>, const GameObject*>> paths;
    for (const OverlapHit& hit : hits) {
        for (const GameObject* owner : OverlapOrderOwners(hit.Collider->GetGameObject())) {
            if (std::none_of(paths.begin(), paths.end(), [owner](const auto& known) { return known.second == owner; })) {
                paths.emplace_back(OverlapWalkPath(*owner, scenes), owner);
            }
        }
    }
    // Paths compare element by element and a path that is the start of another sorts first, so {0,
    // 1} comes before {0, 1, 2}: the parent before its child.
    std::sort(paths.begin(), paths.end());
    OverlapPlaces positions;
    positions.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        positions.emplace_back(paths[i].second, static_cast<int>(i));
    }
    return positions;
}

int OverlapPlaceIn(const OverlapPlaces& places, const GameObject* object)
{
    auto known = std::find_if(places.begin(), places.end(), [object](const auto& place) { return place.first == object; });
    return known != places.end() ? known->second : 0;
}

DrawOrder OverlapOrderOf(const Collider2D& collider, const OverlapPlaces& places)
{
    const GameObject& object = collider.GetGameObject();
    DrawOrder order;
    // Levels are added from the outermost group inwards, with the renderer's level last. An object
    // that holds an active group itself adds two levels, one for the group and one for its
    // renderer.
    for (const GameObject* owner : OverlapOrderOwners(object)) {
        if (const SortingGroup* group = OverlapSortingGroup(*owner)) {
            order = order.Then(group->SortingLayerName(), group->SortingOrder(), *owner, OverlapPlaceIn(places, owner));
        }
    }
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    std::string_view layer = renderer != nullptr ? renderer->SortingLayerName() : SortingLayer::DefaultName;
    int sortingOrder = renderer != nullptr ? renderer->SortingOrder() : 0;
    return order.Then(layer, sortingOrder, object, OverlapPlaceIn(places, &object));
}

// Beyond this many hits the places in the walk are found without first
// checking whether any tie needs them.
constexpr std::size_t OverlapTieCheckLimit = 16;

// Whether hits on two objects tie on everything but their places in the walk.
bool OverlapPlacesDecide(const std::vector<OverlapHit>& hits)
{
    // The pairwise check grows with the square of the hits: 16 hits make at most 120 pairs, while
    // 17 would make 136.
    if (hits.size() > OverlapTieCheckLimit) {
        return true;
    }
    for (std::size_t i = 0; i < hits.size(); ++i) {
        for (std::size_t j = i + 1; j < hits.size(); ++j) {
            // Colliders on one object share its place, so the walk could not separate them; their
            // component index does that in the sort.
            const bool sameObject = &hits[i].Collider->GetGameObject() == &hits[j].Collider->GetGameObject();
            if (!sameObject && !hits[i].Order.IsBefore(hits[j].Order) && !hits[j].Order.IsBefore(hits[i].Order)) {
                return true;
            }
        }
    }
    return false;
}

int OverlapComponentIndex(const Collider2D& collider)
{
    std::vector<Collider2D*> siblings = collider.GetGameObject().GetComponents<Collider2D>();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &collider) - siblings.begin());
}

void OverlapSortBackToFront(std::vector<Collider2D*>& colliders)
{
    std::vector<OverlapHit> hits;
    hits.reserve(colliders.size());
    for (Collider2D* collider : colliders) {
        hits.push_back({{}, OverlapComponentIndex(*collider), collider});
    }
    // Finding places in the walk costs scans of siblings: only a tie needs them.
    for (OverlapHit& hit : hits) {
        // The empty list puts every owner at place 0, so orders that differ only by place show up
        // as ties in the check below.
        hit.Order = OverlapOrderOf(*hit.Collider, {});
    }
    if (OverlapPlacesDecide(hits)) {
        const OverlapPlaces places = OverlapWalkPlaces(hits);
        for (OverlapHit& hit : hits) {
            hit.Order = OverlapOrderOf(*hit.Collider, places);
        }
    }
    // std::sort does not keep equal items in their incoming order, so the component index is
    // needed to give colliders of one object a fixed order.
    std::sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
        if (a.Order.IsBefore(b.Order)) {
            return true;
        }
        return !b.Order.IsBefore(a.Order) && a.ComponentIndex < b.ComponentIndex;
    });
    // The hits were made one for each collider, so the list is overwritten in place and keeps its
    // size.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        colliders[i] = hits[i].Collider;
    }
}

} // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point)
{
    std::vector<Collider2D*> colliders;
    OverlapPointAll(point, colliders);
    return colliders;
}

void Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& colliders)
{
    colliders.clear();
    ColliderIndex::Instance().Candidates(point, colliders);
    // The grid only narrows the search by bounds, so each candidate still needs the exact shape
    // test. The state check comes first and spares that test for colliders that are not live.
    std::erase_if(colliders, [point](const Collider2D* collider) { return !OverlapInLiveScene(*collider) || !collider->OverlapPoint(point); });
    if (colliders.size() > 1) {
        OverlapSortBackToFront(colliders);
    }
}

std::vector<Collider2D*> Physics2D::GetRayIntersectionAll(Vector3 origin, float distance)
{
    // Ordering the two ends lets a negative distance work: an origin at depth 5 with distance -3
    // covers depths 2 to 5.
    const float low = std::min(origin.z, origin.z + distance);
    const float high = std::max(origin.z, origin.z + distance);
    std::vector<Collider2D*> colliders;
    OverlapPointAll({origin.x, origin.y}, colliders);
    std::erase_if(colliders, [low, high](const Collider2D* collider) {
        const float depth = collider->GetTransform().Position().z;
        return depth < low || depth > high;
    });
    // The sort must be stable: colliders equally far from the origin, such as two at the same
    // depth, keep the back-to-front order of the point query.
    std::stable_sort(colliders.begin(), colliders.end(), [origin](const Collider2D* a, const Collider2D* b) {
        return std::abs(a->GetTransform().Position().z - origin.z) < std::abs(b->GetTransform().Position().z - origin.z);
    });
    return colliders;
}

} // namespace engine

namespace engine {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// A collider's shape in world space: a convex quad (a box, however rotated and
// scaled) or a circle.
struct WorldShape {
    // Tells which fields hold the shape: Corners are filled only for a box, Centre and Radius only
    // for a circle.
    bool IsCircle = false;
    std::array<Vector2, 4> Corners{};
    Vector2 Centre;
    float Radius = 0.0f;
};

// Reads the transform on each call and stores nothing, so the result follows the object's present
// position, rotation and scale. A collider that is neither a box nor a circle gives no shape.
std::optional<WorldShape> WorldShapeOf(const Collider2D& collider)
{
    const Transform& transform = collider.GetTransform();
    WorldShape shape;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        Vector2 half = box->Size() * 0.5f;
        Vector2 offset = box->Offset();
        // The corners go round the box in order, because the quad tests take each edge from one
        // corner to the next.
        const std::array<Vector2, 4> local{Vector2{-half.x, -half.y}, Vector2{half.x, -half.y}, Vector2{half.x, half.y},
            Vector2{-half.x, half.y}};
        for (std::size_t i = 0; i < local.size(); ++i) {
            // The offset is added before the transform, so it turns and scales with the object.
            shape.Corners[i] = transform.TransformPoint(Vector3(local[i] + offset)).XY();
        }
        return shape;
    }
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        Vector3 scale = transform.LossyScale();
        shape.IsCircle = true;
        shape.Centre = transform.TransformPoint(Vector3(circle->Offset())).XY();
        // The absolute values keep the radius from turning negative under a mirroring scale:
        // radius 0.5 under scale (-2, 1) becomes 1.
        shape.Radius = circle->Radius() * std::max(std::fabs(scale.x), std::fabs(scale.y));
        return shape;
    }
    return std::nullopt;
}

// The quad's extent along an axis.
std::pair<float, float> Project(const std::array<Vector2, 4>& corners, Vector2 axis)
{
    float low = Dot(corners[0], axis);
    float high = low;
    for (Vector2 corner : corners) {
        float at = Dot(corner, axis);
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return {low, high};
}

// Separating axes: two convex quads touch unless an edge normal of one of them parts them.
bool QuadsTouch(const std::array<Vector2, 4>& first, const std::array<Vector2, 4>& second)
{
    for (const auto* quad : {&first, &second}) {
        for (std::size_t i = 0; i < quad->size(); ++i) {
            Vector2 edge = (*quad)[(i + 1) % quad->size()] - (*quad)[i];
            // The edge turned by a quarter. It is not normalised, since both quads are projected
            // on the same axis and only compared with each other.
            Vector2 axis{-edge.y, edge.x};
            // A collapsed edge gives a zero axis, on which both quads project to 0 and nothing can
            // be parted.
            if (axis.SqrMagnitude() == 0.0f) {
                continue;
            }
            auto [lowA, highA] = Project(first, axis);
            auto [lowB, highB] = Project(second, axis);
            // The comparisons are strict so that shared edges count as contact: extents 0 to 1 and
            // 1 to 2 are not parted.
            if (highA < lowB || highB < lowA) {
                return false;
            }
        }
    }
    return true;
}

// Projects the point on the segment's line and clamps the result to the ends. From (0, 0) to (4,
// 0), the point (6, 3) gives 24 / 16 = 1.5, clamped to 1, so the squared distance to (4, 0) is 4 +
// 9 = 13. A segment of no length is measured from its start, which avoids dividing by zero.
float SqrDistanceToSegment(Vector2 point, Vector2 from, Vector2 to)
{
    Vector2 segment = to - from;
    float length = segment.SqrMagnitude();
    float t = length > 0.0f ? std::clamp(Dot(point - from, segment) / length, 0.0f, 1.0f) : 0.0f;
    return (point - (from + segment * t)).SqrMagnitude();
}

// Looks at which side of each edge the point lies on and rejects it once both signs occur. Neither
// sign is preferred, so the corners may run in either direction, as they do after a mirroring
// scale.
bool InsideQuad(Vector2 point, const std::array<Vector2, 4>& corners)
{
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i];
        Vector2 b = corners[(i + 1) % corners.size()];
        float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

bool CircleTouchesQuad(const WorldShape& circle, const std::array<Vector2, 4>& corners)
{
    // The edge distances alone would miss a small circle deep inside: with radius 1 in the middle
    // of a 10 by 10 box, every edge is 5 away.
    if (InsideQuad(circle.Centre, corners)) {
        return true;
    }
    float sqrRadius = circle.Radius * circle.Radius;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (SqrDistanceToSegment(circle.Centre, corners[i], corners[(i + 1) % corners.size()]) <= sqrRadius) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Physics2D::Overlaps(const Collider2D& first, const Collider2D& second)
{
    if (!first.IsActiveAndEnabled() || !second.IsActiveAndEnabled()) {
        return false;
    }
    std::optional<WorldShape> a = WorldShapeOf(first);
    std::optional<WorldShape> b = WorldShapeOf(second);
    if (!a || !b) {
        return false;
    }
    if (a->IsCircle && b->IsCircle) {
        // Squared lengths are compared to avoid a root. Radii 1 and 2 with centres 3 apart give 9
        // <= 9, so circles that just meet do touch.
        float reach = a->Radius + b->Radius;
        return (a->Centre - b->Centre).SqrMagnitude() <= reach * reach;
    }
    // Two circles were handled above, so from here on at most one shape is a circle and the other
    // has its corners filled.
    if (a->IsCircle) {
        return CircleTouchesQuad(*a, b->Corners);
    }
    if (b->IsCircle) {
        return CircleTouchesQuad(*b, a->Corners);
    }
    return QuadsTouch(a->Corners, b->Corners);
}

} // namespace engine
