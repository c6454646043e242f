#pragma once
// One order of the postman's series in the progress row: hidden while it
// waits, green once served, red once the series' time ran out before it.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {
class Image;
} // namespace engine

class EstatePostmanOrderProgressIndicator : public engine::Component {
public:
    enum class State { Await = 0, Success = 1, Fail = 2 };

    static constexpr float ShowAnimSeconds = 0.5f;
    static constexpr float ShowAnimStartScale = 4.0f;

    // Set on the template.
    engine::Handle<engine::Image> _indicatorImage;
    std::optional<engine::Sprite> _greenIndicatorSprite;
    std::optional<engine::Sprite> _redIndicatorSprite;

    void SetState(State state);
    State CurrentState() const { return _state; }
    // Grows the mark in from four times its size while it fades in; resolves
    // after the animation's time whether or not there is a mark to animate.
    engine::Promise<void> ShowAnim();

private:
    State _state = State::Await;
};
