#pragma once
// A text that drops by 100 units and fades out within one second. It stays
// in place afterwards; its owner removes it.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
class Text;
} // namespace engine

class DroppingText : public engine::Component {
public:
    // Set on the template.
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Canvas> subCanvas;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween tween;
    engine::Tween moveTween;
};
