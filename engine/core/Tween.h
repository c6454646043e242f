#pragma once
// A handle to a tween of a float or a vector. The tween starts from the value
// the getter gives when it starts moving, on the frame after it is made (after
// its delay), and is stepped by the current application's tween runner.
//
//   engine::Tween::To([&] { return alpha; }, [&](float value) { alpha = value; }, 0.0f, 0.5f)
//       .SetLink(owner)
//       .OnComplete([&] { panel.Hide(); });

#include "engine/core/Easing.h"
#include "engine/core/TweenHandle.h"
#include "engine/core/ValueTweenCore.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>

namespace engine {

class Tween : public TweenHandle<Tween, ValueTweenCore> {
public:
    // An inert handle.
    Tween() = default;

    // Need a current application (std::logic_error otherwise); a negative
    // duration is refused with std::invalid_argument.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);

    // The curve is Easing::Default unless set.
    Tween& SetEase(Ease ease);

private:
    friend class Sequence;
    explicit Tween(std::weak_ptr<ValueTweenCore> core) : TweenHandle(std::move(core)) {}
    static Tween Start(std::shared_ptr<ValueTweenCore> core);
};

} // namespace engine
