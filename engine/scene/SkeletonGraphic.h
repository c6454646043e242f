#pragma once
// A skeletal animation drawn inside the UI: advanced by the frame time while
// enabled and not frozen, and tinted by the colour of its canvas renderer
// (kept separate from the skeleton's own tint, as the UI draws it).

#include "engine/core/Color.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/ui/UiMaterial.h"

namespace engine {

class SkeletonGraphic : public SkeletonComponent {
public:
    // A frozen graphic keeps its pose: frames do not advance it.
    bool Freeze() const { return _freeze; }
    void SetFreeze(bool freeze) { _freeze = freeze; }

    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    // Greyed out with the UI's images, or normal.
    UiMaterial Material() const { return _material; }
    void SetMaterial(UiMaterial material) { _material = material; }

protected:
    void Update() override;

private:
    bool _freeze = false;
    engine::Color _color;
    UiMaterial _material = UiMaterial::Normal;
};

} // namespace engine
