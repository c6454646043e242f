/*
 * Computes an object's depth from its cell, its height and its additional index, so that objects
 * further along either axis get smaller values. Render handles one new object and RenderForce all
 * children, both through GetZIndex.
 */
#include "IsoEngine/IsoEstateRenderer.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObjects/MapObjectEstate.h"
#include "Static/Entities/Entity.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

float IsoEstateRenderer::GetZIndex(const IsoObject& isoObject) const
{
    // Objects with a fixed index get their own value back, so RenderForce leaves them unchanged.
    if (!isoObject.IsDynamicZIndex()) {
        return isoObject.ZIndex();
    }
    const IsoCell size = MapSize == IsoCell{} ? IsoCell{330, 330} : MapSize;
    const auto* container = world.Get();
    const IsoCell cell = container != nullptr && container->TileMatrix
        ? container->TileMatrix->WorldToCell(isoObject.WorldPosition())
        : IsoGrid{}.WorldToCell(isoObject.WorldPosition().XY());
    // Cells are numbered along diagonals: e picks the diagonal and d the place on it. With the
    // default size, cell (329, 329) and a height of 1 give d = 1, e = 2 and number 2; cell (328,
    // 329) gives e = 3 and number 4, hence a lower depth.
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

void IsoEstateRenderer::TakeMapSize(const UserMap& userMap)
{
    if (const auto* location = userMap.GetUserMapComponent<UserMapLocationStatic>()) {
        MapSize = {location->MapSize.x, location->MapSize.y};
    }
}

float IsoEstateRenderer::HeightFactor(const IsoObject& isoObject)
{
    const auto* estate = dynamic_cast<const MapObjectEstate*>(&isoObject);
    // The negated test also turns away a NaN scale, keeping the division below valid.
    if (estate == nullptr || !(estate->Scale > 0.0f)) {
        return 1.0f;
    }
    if (estate->GetMapComponent<MapObjectPersComponent>() != nullptr) {
        return 1.0f / (estate->Scale * 1.2f);
    }
    const ::Entity* entity = estate->UserMapObject != nullptr ? estate->UserMapObject->Entity.get() : nullptr;
    return entity != nullptr && entity->ModelId == MapObjectEstate::HELICOPTER_MODEL_ID ? estate->Scale : 1.0f;
}
