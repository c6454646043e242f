// Turning an entity's map sprites into UI pictures, and pictures made from sprites.

#include "UI/IconPlacer.h"

#include "Core/AssetsManager/AssetsManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SortingLayer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A new element named like the source under `parent` with the source's local
// place and scale and the size of its rectangle, showing its sprite.
engine::RectTransform& CloneWithPicture(engine::GameObject& source, engine::GameObject& parent)
{
    engine::GameObject& clone = engine::GameObject::Create(source.Name(), &parent);
    engine::RectTransform& rect = engine::RectTransform::Ensure(clone);
    const engine::RectTransform& sourceRect = engine::RectTransform::Ensure(source);
    rect.SetLocalPosition(source.GetTransform().LocalPosition());
    rect.SetLocalScale(source.GetTransform().LocalScale());
    // Both anchors at one point make the size delta the element's real size, so the bounds code
    // can read SizeDelta as width and height.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(sourceRect.Size());
    // A source without a renderer still gets its element, which then only groups its children. The
    // flat conversion recognises such a root by its missing Image.
    if (auto* renderer = source.GetComponent<engine::SpriteRenderer>()) {
        clone.AddComponent<engine::Image>().SetSprite(renderer->GetSprite());
    }
    return rect;
}

// The box of local positions ± half sizes, from the point (0, 0).
struct SpriteBounds {
    // Starting at zero keeps the origin inside the box: a single sprite from 10 to 30 gives a
    // width of 30 and a centre of 15, not 20 and 20.
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;

    void Include(float left, float right, float bottom, float top)
    {
        xMin = std::min(xMin, left);
        xMax = std::max(xMax, right);
        yMin = std::min(yMin, bottom);
        yMax = std::max(yMax, top);
    }
    engine::Vector2 Size() const { return {xMax - xMin, yMax - yMin}; }
    engine::Vector2 Centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
};

// Moves the children so that the given point lands on the parent's origin: with a shift of 15, a
// child at 20 goes to 5. Depth is kept.
void ShiftChildren(engine::GameObject& parent, engine::Vector2 shift)
{
    for (engine::GameObject* child : parent.Children()) {
        const engine::Vector3 at = child->GetTransform().LocalPosition();
        child->GetTransform().SetLocalPosition({at.x - shift.x, at.y - shift.y, at.z});
    }
}

} // namespace

// Lifts nested renderers to be direct children of the parent, ordered by sorting layer and then by
// sorting order. UI pictures are drawn in sibling order, so the drawing order has to be carried
// over into the hierarchy before the sprites become pictures.
void IconPlacer::FixPositionsInSpriteRendererers(engine::GameObject& parent, bool changeInactive)
{
    std::vector<engine::SpriteRenderer*> renderers = parent.GetComponentsInChildren<engine::SpriteRenderer>();
    if (changeInactive) {
        std::erase_if(renderers, [](const engine::SpriteRenderer* renderer) {
            return !renderer->GetGameObject().ActiveSelf();
        });
    }
    // Found in hierarchy order, so a stable sort keeps ancestors first and siblings by index.
    std::stable_sort(renderers.begin(), renderers.end(), [](const auto* a, const auto* b) {
        // The layer outweighs the order: layer value 1 with order 9 still comes before layer value
        // 2 with order 0.
        const int layerA = engine::SortingLayer::ValueOf(a->SortingLayerName());
        const int layerB = engine::SortingLayer::ValueOf(b->SortingLayerName());
        if (layerA != layerB) {
            return layerA < layerB;
        }
        return a->SortingOrder() < b->SortingOrder();
    });
    for (engine::SpriteRenderer* renderer : renderers) {
        engine::GameObject& object = renderer->GetGameObject();
        // The parent may carry a renderer too and cannot become its own child.
        if (&object == &parent) {
            continue;
        }
        object.SetParent(&parent, true);
        // Each object goes to the end in turn, so the siblings finish in sorted order, after any
        // children that were not moved.
        object.SetAsLastSibling();
    }
}

// Converts the target and its direct children; deeper sprites are not visited, so they have to be
// lifted by FixPositionsInSpriteRendererers first. The new tree goes under the parent and the
// target stays for the caller to destroy. An inactive target gives null and creates nothing.
engine::RectTransform* IconPlacer::TransformSpriteRenderersToImagesFlat(engine::GameObject& target, engine::GameObject& parent)
{
    if (!target.ActiveSelf()) {
        return nullptr;
    }
    engine::RectTransform& root = CloneWithPicture(target, parent);
    SpriteBounds bounds;
    bool cloned = false;
    for (engine::GameObject* child : target.Children()) {
        if (!child->ActiveSelf() || child->GetComponent<engine::SpriteRenderer>() == nullptr) {
            continue;
        }
        engine::RectTransform& clone = CloneWithPicture(*child, root.GetGameObject());
        const engine::Vector3 at = clone.LocalPosition();
        const engine::Vector3 scale = clone.LocalScale();
        // A mirrored sprite has a negative scale, hence the absolute value: a width of 40 at scale
        // -0.5 gives a half width of 10, so at x 30 the sprite covers 20 to 40.
        const float halfWidth = clone.SizeDelta().x * std::abs(scale.x * 0.5f);
        const float halfHeight = clone.SizeDelta().y * std::abs(scale.y * 0.5f);
        bounds.Include(at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight);
        cloned = true;
    }
    // A root with its own picture keeps that picture's size. A root that only groups takes the
    // size of its children's box, and the children are shifted to centre the box on it, so that
    // the size describes where the pictures really are.
    if (root.GetGameObject().GetComponent<engine::Image>() == nullptr && cloned) {
        root.SetSizeDelta(bounds.Size());
        ShiftChildren(root.GetGameObject(), bounds.Centre());
    }
    return &root;
}

// Converts the whole tree and keeps its hierarchy. An active object is kept if it has a sprite or
// at least one converted child; null tells the caller that the subtree gave no element.
engine::RectTransform* IconPlacer::TransformSpriteRenderersToImages(engine::GameObject& target, engine::GameObject& parent)
{
    if (!target.ActiveSelf()) {
        return nullptr;
    }
    engine::RectTransform& root = CloneWithPicture(target, parent);
    SpriteBounds bounds;
    bool converted = false;
    for (engine::GameObject* child : target.Children()) {
        engine::RectTransform* clone = TransformSpriteRenderersToImages(*child, root.GetGameObject());
        if (clone == nullptr) {
            continue;
        }
        const engine::Rect local = clone->LocalRect();
        // The rectangle is relative to the clone, so the position moves it into the root's space:
        // x -10 with width 20 at position 30 covers 20 to 40.
        const engine::Vector3 at = clone->LocalPosition();
        bounds.Include(local.x + at.x, local.x + local.width + at.x, local.y + at.y, local.y + local.height + at.y);
        converted = true;
    }
    if (target.GetComponent<engine::SpriteRenderer>() == nullptr) {
        if (!converted) {
            // The root had to exist before the recursion, as the children are created under it. If
            // no sprite turned up below, it is removed again at once.
            engine::Object::DestroyImmediate(&root.GetGameObject());
            return nullptr;
        }
        root.SetSizeDelta(bounds.Size());
    }
    return &root;
}

// Adds a picture of the sprite's own size at the origin of t, named by the picture path. Null for
// either argument gives null and creates nothing.
engine::RectTransform* IconPlacer::InstantiateSpriteInsideTransform(engine::GameObject* t, const engine::Sprite* s)
{
    if (t == nullptr || s == nullptr) {
        return nullptr;
    }
    engine::GameObject& element = engine::GameObject::Create(s->PicturePath, t);
    engine::RectTransform& rect = engine::RectTransform::Ensure(element);
    rect.SetLocalPosition({0, 0, 0});
    rect.SetLocalScale({1, 1, 1});
    rect.SetSizeDelta({static_cast<float>(s->Size.x), static_cast<float>(s->Size.y)});
    auto& image = element.AddComponent<engine::Image>();
    image.SetSprite(*s);
    image.SetPreserveAspect(true);
    return &rect;
}

void IconPlacer::LoadAndInstantiateSpriteInsideTransform(engine::GameObject* t, const std::string& path)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return;
    }
    // If t is destroyed during the load, the handle gives null. InstantiateSpriteInsideTransform
    // accepts null for both arguments, so a late or empty answer adds nothing.
    engine::Handle<engine::GameObject> target(t);
    assets->Loader->LoadAndCache<engine::Sprite>(path).Done(
        [target](const AssetsLoader::Loaded<engine::Sprite>& sprite) { InstantiateSpriteInsideTransform(target.Get(), sprite.get()); },
        [](const std::exception_ptr&) {});
}
