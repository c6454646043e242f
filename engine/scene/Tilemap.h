#pragma once
// A grid of tiles drawn on its object, tinted as a whole. The stand-in keeps
// only the tint; the map's tiles live in the game's own tile matrix.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Tilemap : public Component {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }

private:
    engine::Color _color;
};

} // namespace engine
