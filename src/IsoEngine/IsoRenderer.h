#pragma once
// The base of the depth renderers, on the node of the container whose
// children they give depths to. It answers which children the main camera
// sees, caching each content node's sprite renderers.

#include "IsoEngine/IIsoRenderer.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteRenderer.h"

#include <unordered_map>
#include <vector>

class IsoObjectContainer;

class IsoRenderer : public engine::Component, public IIsoRenderer {
public:
    bool UseRenderersCache = true;

    bool IsIsoObjectVisible(IsoObject& isoObject) override;
    const std::vector<IsoObject*>& GetAllVisibleObjects() override;
    void OnRemoveChild(IsoObject& isoObject) override;
    void OnObjectChangeContent(IsoObject& isoObject) override;

protected:
    void Awake() override;
    const std::vector<IsoObject*>& Children() const;

    engine::Handle<IsoObjectContainer> world;

private:
    using Renderers = std::vector<engine::Handle<engine::SpriteRenderer>>;
    const Renderers& RenderersOf(const IsoObject& isoObject);

    std::unordered_map<const engine::GameObject*, Renderers> renderersCache;
    Renderers tmpRenderers;
    bool IsVisibleValid = false;
    std::vector<IsoObject*> allVisible;
};
