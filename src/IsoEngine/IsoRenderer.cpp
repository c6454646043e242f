#include "IsoEngine/IsoRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ShapeRenderer.h"

#include <algorithm>

namespace {

// Touching edges count as seen. The orthographic size is half the view's height, so size 5 with
// aspect 2 reaches 10 units to either side of the camera and 5 up and down.
bool SeenByMainCamera(engine::Rect rect)
{
    const auto* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return false;
    }
    const auto centre = camera->GetTransform().Position();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = camera->Aspect() * halfHeight;
    return rect.XMax() >= centre.x - halfWidth && rect.x <= centre.x + halfWidth && rect.YMax() >= centre.y - halfHeight
        && rect.y <= centre.y + halfHeight;
}

bool SeenByMainCamera(const engine::SpriteRenderer& renderer)
{
    // Activity is asked afresh on every query, so a cached renderer that has since been switched
    // off does not count.
    return renderer.IsActiveAndEnabled() && SeenByMainCamera(renderer.WorldRect());
}

// The figure drawn on an object's node where its art is missing.
bool SeenByMainCamera(const engine::ShapeRenderer& standIn)
{
    if (!standIn.IsActiveAndEnabled()) {
        return false;
    }
    const engine::Vector2 origin = standIn.GetTransform().Position().XY();
    for (const engine::Renderable::Polygon& polygon : standIn.Polygons) {
        if (polygon.Points.empty()) {
            continue;
        }
        // The box grows from the first point rather than from zero, which would stretch it to the
        // node's origin.
        engine::Vector2 low = polygon.Points.front();
        engine::Vector2 high = low;
        for (const engine::Vector2 point : polygon.Points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        // Polygons are tested one by one, so a camera looking at the gap between two of them does
        // not see the figure.
        if (SeenByMainCamera(engine::Rect{origin.x + low.x, origin.y + low.y, high.x - low.x, high.y - low.y})) {
            return true;
        }
    }
    return false;
}

} // namespace

void IsoRenderer::Awake()
{
    world = GetComponent<IsoObjectContainer>();
}

const std::vector<IsoObject*>& IsoRenderer::Children() const
{
    // A static empty list gives the returned reference something lasting to point at when there is
    // no container.
    static const std::vector<IsoObject*> none;
    const auto* container = world.Get();
    return container != nullptr ? container->Children : none;
}

bool IsoRenderer::IsIsoObjectVisible(IsoObject& isoObject)
{
    if (isoObject.Content() == nullptr) {
        // Without art a stand-in figure is what the player sees of it.
        const auto standIns = isoObject.GetGameObject().GetComponents<engine::ShapeRenderer>();
        return std::any_of(standIns.begin(), standIns.end(), [](const engine::ShapeRenderer* standIn) {
            return SeenByMainCamera(*standIn);
        });
    }
    for (const auto& renderer : RenderersOf(isoObject)) {
        if (renderer && SeenByMainCamera(*renderer)) {
            return true;
        }
    }
    return false;
}

const std::vector<IsoObject*>& IsoRenderer::GetAllVisibleObjects()
{
    if (!IsVisibleValid) {
        allVisible.clear();
        for (IsoObject* child : Children()) {
            if (child->IsDynamicZIndex() && IsIsoObjectVisible(*child)) {
                allVisible.push_back(child);
            }
        }
        IsVisibleValid = true;
    }
    return allVisible;
}

void IsoRenderer::OnRemoveChild(IsoObject& isoObject)
{
    IsVisibleValid = false;
    // The cache is keyed by the content node's address, so a leftover entry could be found by a
    // later node at the same address.
    renderersCache.erase(isoObject.Content());
}

void IsoRenderer::OnObjectChangeContent(IsoObject& isoObject)
{
    renderersCache.erase(isoObject.Content());
}

// The content must not be null here; IsIsoObjectVisible handles that case before calling.
const IsoRenderer::Renderers& IsoRenderer::RenderersOf(const IsoObject& isoObject)
{
    const auto* content = isoObject.Content();
    if (UseRenderersCache) {
        auto found = renderersCache.find(content);
        if (found != renderersCache.end()) {
            return found->second;
        }
    }
    tmpRenderers.clear();
    for (auto* renderer : content->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        tmpRenderers.emplace_back(renderer);
    }
    if (!UseRenderersCache) {
        // This is the shared scratch list, so with the cache off the result lasts only until the
        // next call.
        return tmpRenderers;
    }
    // References into an unordered_map survive rehashing, so this one holds until the entry is
    // erased or reassigned.
    return renderersCache[content] = tmpRenderers;
}
