/*
 * Builds value tweens and registers them with the current runner. The float and Vector2 overloads
 * wrap their accessors so that one Vector3 core serves all three types. The handle returned refers
 * to the core weakly, so it is the runner's reference that keeps a tween alive.
 */
#include "engine/core/Tween.h"

#include "engine/core/TweenRunner.h"

#include <stdexcept>

namespace engine {

namespace {

// Floats and 2D vectors travel as the first components of a Vector3.
template <typename Getter, typename Setter>
void RequireAccess(const Getter& getter, const Setter& setter)
{
    // Tested before wrapping: a lambda around an empty function is not empty itself, so the core's
    // own check would pass and the error would surface only when the tween first renders.
    if (!getter || !setter) {
        throw std::invalid_argument("a tween needs a getter and a setter");
    }
}

} // namespace

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
{
    RequireAccess(getter, setter);
    return Start(std::make_shared<ValueTweenCore>([getter = std::move(getter)] { return Vector3(getter(), 0.0f); },
        [setter = std::move(setter)](Vector3 value) { setter(value.x); }, Vector3(end, 0.0f), duration));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration)
{
    RequireAccess(getter, setter);
    return Start(std::make_shared<ValueTweenCore>([getter = std::move(getter)] { return Vector3(getter()); },
        [setter = std::move(setter)](Vector3 value) { setter(value.XY()); }, Vector3(end), duration));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration)
{
    // The functions go in unwrapped, so the core's constructor can refuse empty ones itself.
    return Start(std::make_shared<ValueTweenCore>(std::move(getter), std::move(setter), end, duration));
}

Tween& Tween::SetEase(Ease ease)
{
    if (auto core = Lock()) {
        core->SetEase(ease);
    }
    return *this;
}

Tween Tween::Start(std::shared_ptr<ValueTweenCore> core)
{
    // A stopped runner keeps no reference, so the handle goes inert once the local one is
    // released.
    TweenRunner::Current().Add(core);
    return Tween(core);
}

} // namespace engine
