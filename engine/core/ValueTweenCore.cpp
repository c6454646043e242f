/*
 * Turns a position within a loop into an eased value and passes it to the setter. RenderLoop and
 * RenderAt both end in Apply, which reads the getter once, on the first render, and interpolates
 * from that stored start ever after.
 */
#include "engine/core/ValueTweenCore.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ValueTweenCore::ValueTweenCore(Getter getter, Setter setter, Vector3 end, float duration)
    : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _duration(duration)
{
    if (!(duration >= 0.0f)) {
        throw std::invalid_argument("a tween duration must not be negative");
    }
    if (!_getter || !_setter) {
        throw std::invalid_argument("a tween needs a getter and a setter");
    }
}

double ValueTweenCore::FullDuration() const
{
    int loops = EffectiveLoops();
    return _duration * (loops < 0 ? 1 : loops);
}

void ValueTweenCore::RenderAt(double position)
{
    int loops = std::max(EffectiveLoops(), 1);
    if (_duration <= 0.0) {
        // Avoids dividing by zero below; Apply takes a zero duration as finished and shows the end
        // value.
        Apply(0, 0.0);
        return;
    }
    // The clamp keeps the very end in the last loop: with duration 0.5 and three loops, position
    // 1.5 gives loop 3, clamped to 2, shown at local 0.5.
    int loop = static_cast<int>(std::floor((position + Time::Tolerance) / _duration));
    loop = std::clamp(loop, 0, loops - 1);
    Apply(loop, std::clamp(position - loop * _duration, 0.0, _duration));
}

void ValueTweenCore::RenderLoop(int loop, double /*from*/, double to, bool /*fresh*/, bool /*withCallbacks*/)
{
    Apply(loop, to);
}

void ValueTweenCore::Apply(int loop, double local)
{
    if (!_hasStart) {
        _start = _getter();
        _hasStart = true;
    }
    double share = _duration > 0.0 ? local / _duration : 1.0;
    // Mirrored before easing, so the way back retraces the same curve: a share of 0.25 is
    // evaluated as 0.75.
    if (GetLoopType() == LoopType::Yoyo && loop % 2 == 1) {
        share = 1.0 - share;
    }
    float eased = Easing::Evaluate(_ease, static_cast<float>(share));
    _setter(_start + (_end - _start) * eased);
}

} // namespace engine
