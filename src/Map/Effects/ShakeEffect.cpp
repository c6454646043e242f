/*
 * Builds a shake as one sequence of position tweens: half a step out, whole steps between random
 * points, half a step home. The setters only store values, and Run reads them when it builds the
 * sequence, so a change made later shows in the next Run.
 */
#include "Map/Effects/ShakeEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr float ShakeHundredths = 100.0f;

// A move of the content's local position; a content gone meanwhile is left alone.
engine::Tween ShakeMove(const engine::Handle<engine::GameObject>& content, engine::Vector3 to, float duration)
{
    // Both callbacks look the object up through the handle on each use, so the tween may outlive
    // it; reading then gives the zero vector.
    return engine::Tween::To(
        [content] {
            engine::GameObject* shaken = content.Get();
            return shaken != nullptr ? shaken->GetTransform().LocalPosition() : engine::Vector3{};
        },
        [content](engine::Vector3 position) {
            if (engine::GameObject* shaken = content.Get()) {
                shaken->GetTransform().SetLocalPosition(position);
            }
        },
        to, duration);
}

// The next point of the circle of `radius`, turned 90 to 270 degrees from `angle`.
engine::Vector3 NextShakePoint(float& angle, float radius)
{
    // The remainder keeps the angle below 360: from 300 with a random 0.5 it is 300 + 90 + 90 =
    // 480, so 120.
    angle = std::fmod(angle + 90.0f + 180.0f * engine::Random::Unit(), 360.0f);
    const float sine = std::sin(angle * std::numbers::pi_v<float> / 180.0f);
    const float dx = radius * (angle > 90.0f && angle < 180.0f ? -sine : sine);
    // The other coordinate follows from the circle's equation; the lower bound of 0 keeps a
    // rounding error from reaching the square root as a negative number.
    const float rest = std::sqrt(std::max(0.0f, radius * radius - dx * dx));
    return {dx, angle > 180.0f ? -rest : rest, 0.0f};
}

} // namespace

std::shared_ptr<ShakeEffect> ShakeEffect::Of(
    engine::GameObject* content, float size, float time, int count, std::function<void()> onComplete)
{
    auto effect = std::make_shared<ShakeEffect>();
    effect->content = content;
    effect->SetSize(size).SetTime(time).SetCount(count).SetOnComplete(std::move(onComplete));
    return effect;
}

ShakeEffect& ShakeEffect::SetTime(float value)
{
    time = value;
    return *this;
}

ShakeEffect& ShakeEffect::SetSize(float value)
{
    size = value / ShakeHundredths;
    return *this;
}

ShakeEffect& ShakeEffect::SetCount(int value)
{
    count = value;
    return *this;
}

ShakeEffect& ShakeEffect::SetOnComplete(std::function<void()> callback)
{
    onComplete = std::move(callback);
    return *this;
}

ShakeEffect& ShakeEffect::Run()
{
    // Must come before the position is read: the old shake is completed and so back at its start,
    // otherwise a point in mid-shake would become the new resting place.
    KillTween();
    engine::GameObject* shaken = content.Get();
    if (count <= 0 || shaken == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return *this;
    }
    const engine::Vector3 end = shaken->GetTransform().LocalPosition();
    // The count is above 0 here. With a time of 2 and 4 jumps a step is 0.5, and the moves take
    // 0.25 + 3 * 0.5 + 0.25 = 2.
    const float step = time / static_cast<float>(count);
    float angle = 0.0f;
    currentSeq = engine::Sequence::Create();
    for (int jump = 0; jump < count; ++jump) {
        currentSeq.Append(ShakeMove(content, end + NextShakePoint(angle, size), jump == 0 ? step / 2.0f : step));
    }
    currentSeq.Append(ShakeMove(content, end, step / 2.0f));
    currentSeq.OnComplete([callback = onComplete] {
        if (callback) {
            callback();
        }
    });
    currentSeq.Play();
    return *this;
}

void ShakeEffect::KillTween() { currentSeq.Kill(true); }

void ShakeEffect::Dispose() { KillTween(); }
