#pragma once
// Fits a target element into this element's rectangle, keeping the target's
// aspect ratio: the largest rectangle of that aspect that fits, centred.

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}

class ContentSizeScaler : public engine::Component {
public:
    // Set on the template or by Validate(t).
    engine::Handle<engine::RectTransform> target;

    void Validate();
    void Validate(engine::RectTransform* t);

protected:
    // Validates again whenever the own rectangle changes size.
    void Update() override;

private:
    engine::RectTransform& OwnRect();

    const engine::Vector2 center{0.5f, 0.5f};
    engine::Handle<engine::RectTransform> rect;
    engine::Vector2 _validatedSize;
};
