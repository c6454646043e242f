#include "engine/scene/Physics2D.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point)
{
    struct Hit {
        DrawOrder Order;
        Collider2D* Collider;
    };
    std::vector<Hit> hits;
    DrawOrder::Walk([&hits, point](GameObject& object, const DrawOrder& groups, int position) {
        std::vector<Collider2D*> colliders = object.GetComponents<Collider2D>();
        if (colliders.empty()) {
            return;
        }
        for (Collider2D* collider : colliders) {
            if (collider->IsActiveAndEnabled() && collider->OverlapPoint(point)) {
                // Only a hit needs its place in the draw order.
                const auto* renderer = object.GetComponent<SpriteRenderer>();
                std::string_view layer = renderer != nullptr ? renderer->SortingLayerName() : SortingLayer::DefaultName;
                int order = renderer != nullptr ? renderer->SortingOrder() : 0;
                hits.push_back({groups.Then(layer, order, object, position), collider});
            }
        }
    });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.Order.IsBefore(b.Order); });
    std::vector<Collider2D*> colliders;
    colliders.reserve(hits.size());
    for (const Hit& hit : hits) {
        colliders.push_back(hit.Collider);
    }
    return colliders;
}

} // namespace engine
