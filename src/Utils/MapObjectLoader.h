#pragma once
// The spinning sign shown on a map object while its content loads.

#include "engine/scene/Component.h"
#include "engine/scene/SpriteRenderer.h"

class MapObjectLoader : public engine::Component {
public:
    // Set on the template.
    engine::SpriteRenderer* loaderImage = nullptr;

protected:
    void Update() override;

private:
    // Degrees per frame, clockwise.
    static constexpr float SpinPerFrame = -2.0f;
};
