#pragma once
// A colour tint over its object's art, applied again whenever the art is rebuilt.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/core/Color.h"

class MapObjectColorComponent : public MapObjectAbstractComponent {
public:
    engine::Color Color() const { return _color; }
    // The same four channels again leave the art alone.
    void SetColor(engine::Color color);
    void UpdateColor();

    void UpdateAfterContent() override { UpdateColor(); }
    // The art goes back to its untinted look.
    void Destroy() override;

private:
    engine::Color _color{0.0f, 0.0f, 0.0f, 0.0f};
};
