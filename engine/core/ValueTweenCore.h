#pragma once
// A tween of one value (a float or a vector, carried as a Vector3) from where it
// stands when the tween starts moving to an end value, read and written through
// a getter and a setter.

#include "engine/core/Easing.h"
#include "engine/core/TweenCore.h"
#include "engine/core/Vector.h"

#include <functional>

namespace engine {

class ValueTweenCore : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // A negative duration is refused with std::invalid_argument.
    ValueTweenCore(Getter getter, Setter setter, Vector3 end, float duration);

    double Duration() const override { return _duration; }
    void SetEase(Ease ease) { _ease = ease; }
    // All loops; an endless tween counts once.
    double FullDuration() const;
    // Shows the value `position` seconds into its loops, as a sequence does.
    void RenderAt(double position);
    // Shown at least once, so the start value is known.
    bool HasStartValue() const { return _hasStart; }

protected:
    void RenderLoop(int loop, double from, double to, bool fresh, bool withCallbacks) override;

private:
    void Apply(int loop, double local);

    Getter _getter;
    Setter _setter;
    Vector3 _start;
    Vector3 _end;
    bool _hasStart = false;
    double _duration;
    Ease _ease = Easing::Default;
};

} // namespace engine
