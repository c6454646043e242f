#pragma once
// What the map's clouds tell an object about its place: how visible an object
// standing there is, 0 under closed clouds to 1 in the open. The map component
// that draws the clouds answers it.

class MapObject;

class IMapCloudsAlpha {
public:
    virtual ~IMapCloudsAlpha() = default;
    virtual float GetObjectAlpha(const MapObject& mapObject) const = 0;
};
