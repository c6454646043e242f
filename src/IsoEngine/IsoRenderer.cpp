#include "IsoEngine/IsoRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

bool SeenByMainCamera(const engine::SpriteRenderer& renderer)
{
    const auto* camera = engine::Camera::Main();
    if (camera == nullptr || !renderer.IsActiveAndEnabled()) {
        return false;
    }
    const engine::Rect rect = renderer.WorldRect();
    const auto centre = camera->GetTransform().Position();
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = camera->Aspect() * halfHeight;
    return rect.XMax() >= centre.x - halfWidth && rect.x <= centre.x + halfWidth && rect.YMax() >= centre.y - halfHeight
        && rect.y <= centre.y + halfHeight;
}

} // namespace

void IsoRenderer::Awake()
{
    world = GetComponent<IsoObjectContainer>();
}

const std::vector<IsoObject*>& IsoRenderer::Children() const
{
    static const std::vector<IsoObject*> none;
    const auto* container = world.Get();
    return container != nullptr ? container->Children : none;
}

bool IsoRenderer::IsIsoObjectVisible(IsoObject& isoObject)
{
    if (isoObject.Content() == nullptr) {
        return false;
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
    renderersCache.erase(isoObject.Content());
}

void IsoRenderer::OnObjectChangeContent(IsoObject& isoObject)
{
    renderersCache.erase(isoObject.Content());
}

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
        return tmpRenderers;
    }
    return renderersCache[content] = tmpRenderers;
}
