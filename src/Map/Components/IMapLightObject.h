#pragma once
// Something that casts light through a map's night layer: how far it shines
// before zoom, where, whether it shines now, and news that any of that changed.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <functional>

class IMapLightObject {
public:
    virtual ~IMapLightObject() = default;

    virtual float LightIntensity() const = 0;
    virtual engine::Vector3 LightPosition() const = 0;
    virtual bool IsActive() const = 0;
    // The handler runs on every change until the subscription is disposed.
    virtual engine::Disposable OnLightChangeEvent(std::function<void()> handler) = 0;
};
