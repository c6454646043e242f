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
    // for nothing is most of a forced pass.
    for (IsoObject* child : Children()) {
        if (const float z = GetZIndex(*child); z != child->ZIndex()) {
            child->SetZIndex(z);
        }
    }
}
