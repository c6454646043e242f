#pragma once
// One bubble of a geyser: rises the geyser's height from a random place,
// fading in and out, and starts again for as long as it exists.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"

class SubmarineGameGeyser;

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class SubmarineGameGeyserBubble : public engine::Component {
public:
    void RandomPosition();
    void StartAnim();
    void SetPause(bool pause);

    // Set with the layout.
    SubmarineGameGeyser* _geyser = nullptr;
    engine::CanvasGroup* _canvasGroup = nullptr;

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    engine::Tween _tween;
};
