#pragma once
// A piece of a map's behaviour. The map keeps its components in one list, in
// the order of MapComponentsPriory, and passes them taps on its cells and its
// own destruction in that order.

#include "IsoEngine/IsoCell.h"

#include <memory>
#include <string>

class MapBase;
class UserMap;

class MapAbstractComponent {
public:
    virtual ~MapAbstractComponent() = default;

    // Makes the component for the map and creates it, before the map lists it.
    template <class T>
    static std::unique_ptr<T> CreateComponent(MapBase& map)
    {
        auto component = std::make_unique<T>();
        component->Map = &map;
        component->Create();
        return component;
    }

    virtual void Create() {}
    // Once, when it is removed or its map goes.
    virtual void Destroy() { IsDisposed = true; }
    // A tap released on the cell; false keeps it from the later components.
    virtual bool onTileUp(IsoCell) { return true; }

    std::string ComponentName() const;
    int Priory() const;
    ::UserMap& UserMap() const;

    bool IsDisposed = false;
    MapBase* Map = nullptr;
};
