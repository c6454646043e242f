#pragma once
// The helicopter standing on its base: a behaviour on a plain child object of
// the base, tapped directly. It lands with a flight from the upper left of the
// base or jumps to its landing or outer point.

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <string_view>

class AbstractAnimationController;
class MapObjectHelicopterBase;

namespace engine {
class GameObject;
}

class MapObjectHelicopter : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_ARRIVED = 1;
    static constexpr int STATE_DEPARTED = 2;
    static constexpr std::string_view ContentPath = "Entities/object_helicopter";
    // Where a flight starts, from the base.
    static constexpr engine::Vector3 OUT_OFFSET{-7.0f, 5.0f, 0.0f};
    static constexpr float FLIGHT_SECONDS = 3.0f;

    engine::Event<> OnClick;
    engine::Handle<engine::GameObject> Helicopter;
    int State = STATE_NONE;
    engine::Handle<MapObjectHelicopterBase> Base;

    engine::Promise<engine::Handle<engine::GameObject>> Create();
    engine::Promise<void> SetState(int state, bool force);
    engine::Promise<void> GoIn();
    engine::Promise<void> GoOut();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void OnLoaded(engine::GameObject* helicopter);
    void JumpTo(engine::Vector3 point);
    engine::Promise<void> Fly();
    engine::Promise<void> PlayOnce(const char* animation);
    void PlayLooped(const char* animation);

    engine::Vector3 _outPosition{};
    engine::Vector3 _landingPosition{};
    engine::Handle<AbstractAnimationController> _animationController;
    engine::Tween _moveTween;
};
