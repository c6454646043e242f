#include "IsoEngine/IsoEstateRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"

float IsoEstateRenderer::GetZIndex(const IsoObject& isoObject) const
{
    if (!isoObject.IsDynamicZIndex()) {
        return isoObject.ZIndex();
    }
    const IsoCell size = MapSize == IsoCell{} ? IsoCell{330, 330} : MapSize;
    const auto* container = world.Get();
    const IsoCell cell = container != nullptr && container->TileMatrix
        ? container->TileMatrix->WorldToCell(isoObject.WorldPosition())
        : IsoGrid{}.WorldToCell(isoObject.WorldPosition().XY());
    const double d = size.y - cell.y;
    const double e = (size.x - 1 - cell.x) + d + HeightFactor(isoObject) * isoObject.Size.y;
    return static_cast<float>(
        ZFactor - (e * (e - 1) * 0.5 + d) / ZFactor - isoObject.AdditionalZIndex() * 2.0 / 1.05);
}

void IsoEstateRenderer::Render(IsoObject& newObject)
{
    if (newObject.IsDynamicZIndex()) {
        newObject.SetZIndex(GetZIndex(newObject));
    }
}

void IsoEstateRenderer::RenderForce()
{
    for (IsoObject* child : Children()) {
        child->SetZIndex(GetZIndex(*child));
    }
}

float IsoEstateRenderer::HeightFactor(const IsoObject&) const
{
    return 1.0f;
}
