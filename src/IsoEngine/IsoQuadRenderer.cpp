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
    for (IsoObject* child : Children()) {
        child->SetZIndex(GetZIndex(*child));
    }
}
