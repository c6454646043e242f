#include "IsoEngine/IsoQuadRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

float IsoQuadRenderer::GetZIndex(const IsoObject& isoObject) const
{
    const auto* container = world.Get();
    const IsoGrid grid = container != nullptr && container->TileMatrix ? container->TileMatrix->Grid() : IsoGrid{};
    return grid.StandingDepth(isoObject.WorldPosition().y, isoObject.Size.y);
}

void IsoQuadRenderer::Render(IsoObject& newObject)
{
    if (newObject.IsDynamicZIndex()) {
        newObject.SetZIndex(GetZIndex(newObject));
    }
}

void IsoQuadRenderer::RenderForce()
{
    // An unchanged depth leaves the node alone: moving thousands of nodes
    // for nothing is most of a forced pass. An object that has not moved since
    // its depth was computed, and whose depth nobody changed, is skipped. When
    // no transform anywhere has changed since the last pass over the same
    // children, not even their stamps need reading.
    const auto* container = world.Get();
    const IsoGrid grid = container != nullptr && container->TileMatrix ? container->TileMatrix->Grid() : IsoGrid{};
    const float cellHeight = grid.CellSize().y;
    const std::vector<IsoObject*>& children = Children();
    const std::uint64_t latest = engine::Transform::LatestWorldStamp();
    const bool unmoved = latest == _passStamp && children == _passChildren;
    _passStamp = latest;
    if (!unmoved) {
        _passChildren = children;
    }
    for (IsoObject* child : children) {
        IsoObject::StandingDepthInputs& known = child->standingDepth;
        if (child->Size.y == known.SizeY && cellHeight == known.CellHeight && child->ZIndex() == known.Depth
            && (unmoved || child->GetGameObject().GetTransform().WorldStamp() == known.WorldStamp)) {
            continue;
        }
        const float z = GetZIndex(*child);
        if (z != child->ZIndex()) {
            child->SetZIndex(z);
        }
        known = {child->GetGameObject().GetTransform().WorldStamp(), child->Size.y, cellHeight, z};
    }
}
