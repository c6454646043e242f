/*
 * Rewrites the anchors of active rectangles as the fractions of the parent they cover now, then
 * zeroes the offsets so that the anchors alone define the size. SetupAnchors walks the subtree and
 * hands the rectangles to Convert one by one.
 */
#include "UI/Utils/ImageAnchorsScaler.h"

#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void ImageAnchorsScaler::SetupAnchors()
{
    if (!initialized) {
        initialized = true;
        _rect = &engine::RectTransform::Ensure(GetGameObject());
    }
    Util::ForeachChildrenRecursively(&GetGameObject(), [this](engine::GameObject& node) {
        auto* rect = dynamic_cast<engine::RectTransform*>(&node.GetTransform());
        if (rect != nullptr && node.ActiveInHierarchy() && (includeSelf || rect != _rect.Get())) {
            Convert(*rect);
        }
    });
}

void ImageAnchorsScaler::Convert(engine::RectTransform& t)
{
    engine::GameObject* parentObject = t.GetGameObject().Parent();
    auto* parent = parentObject != nullptr ? dynamic_cast<engine::RectTransform*>(&parentObject->GetTransform()) : nullptr;
    if (parent == nullptr) {
        return;
    }
    const engine::Rect p = parent->LocalRect();
    // A parent without area gives no share to anchor to.
    if (p.width == 0 || p.height == 0) {
        return;
    }
    const engine::Rect own = t.LocalRect();
    const engine::Vector3 local = t.LocalPosition();
    // With a parent from -100 to 100 and an own rectangle from -25 to 25 at local x 25, the
    // minimum is (-25 + 25 + 100) / 200 = 0.5 and the maximum 1 - (100 - 50) / 200 = 0.75.
    const engine::Vector2 anchorMin{(own.x + local.x - p.x) / p.width, (own.y + local.y - p.y) / p.height};
    const engine::Vector2 anchorMax{1 - (p.XMax() - (local.x + own.XMax())) / p.width,
        1 - (p.YMax() - (own.YMax() + local.y)) / p.height};
    t.SetAnchors(anchorMin, anchorMax);
    t.SetOffsetMin({0, 0});
    t.SetOffsetMax({0, 0});
}
