#include "IsoEngine/IsoQuadRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"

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
    // its depth was computed, and whose depth nobody changed, is skipped.
    const auto* container = world.Get();
    const IsoGrid grid = container != nullptr && container->TileMatrix ? container->TileMatrix->Grid() : IsoGrid{};
    const float cellHeight = grid.CellSize().y;
    for (IsoObject* child : Children()) {
        IsoObject::StandingDepthInputs& known = child->standingDepth;
        const engine::Transform& transform = child->GetGameObject().GetTransform();
        const std::uint64_t stamp = transform.WorldStamp();
        if (stamp == known.WorldStamp && child->Size.y == known.SizeY && cellHeight == known.CellHeight
            && child->ZIndex() == known.Depth) {
            continue;
        }
        const float z = GetZIndex(*child);
        if (z != child->ZIndex()) {
            child->SetZIndex(z);
        }
        known = {transform.WorldStamp(), child->Size.y, cellHeight, z};
    }
}
