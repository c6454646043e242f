/*
 * Adds a fixed offset to the base renderer's depth for objects at or past the train's entry row.
 */
#include "Map/MapHomeRenderer.h"

#include "IsoEngine/IsoObject.h"
#include "Map/MapObjects/MapObjectTrain.h"

float MapHomeRenderer::GetZIndex(const IsoObject& isoObject) const
{
    const float depth = IsoQuadRenderer::GetZIndex(isoObject);
    return isoObject.Position().y >= MapObjectTrain::FROM_POINT.y ? depth + FRONT_STRIP_DEPTH : depth;
}
