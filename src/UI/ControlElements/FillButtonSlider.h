#pragma once
// A button that fills from left to right over a span of server time and is
// clickable only when full: a greyed copy of the button, clipped by a mask,
// covers the part not filled yet.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Button;
class RectTransform;
class Text;
} // namespace engine

class FillButtonSlider : public engine::Component {
public:
    // Set on the template.
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::RectTransform> overlayButton;
    engine::Handle<engine::RectTransform> overlayMask;
    engine::Handle<engine::Text> textOriginal;
    engine::Handle<engine::Text> textCopy;

    float ValueNormalized() const { return _valueNormalized; }
    // The copy covers the right (1 - value) share; clickable from 1 on.
    void SetValueNormalized(float value);
    // Full at startTime + lengthTime (server seconds), linearly from now on.
    void SetAnimationTimer(std::int64_t startTime, std::int64_t lengthTime);
    // The first half on its timer, the second half once `promise` gives the
    // server time at which it starts; meanwhile a slow creep.
    void SetAnimationHalfWaitForPromise(std::int64_t startTime, std::int64_t startHalhTime, std::int64_t halfTime,
        engine::Promise<std::int64_t> promise);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { tween.Kill(); }

private:
    // The state of one two-half fill, shared with its callbacks.
    struct HalfFill {
        std::int64_t StartTime = 0;
        std::int64_t SecondHalfStart = 0;
        std::int64_t HalfTime = 0;
        bool Settled = false;
        bool FirstHalfEnded = false;
        bool WaitWasSlow = false;
    };

    engine::RectTransform& OwnRect();
    void MatchOverlay();
    void FillTo(float from, float to, float duration, engine::Ease ease, std::function<void()> onComplete = nullptr);
    void PlayFirstHalf(const std::shared_ptr<HalfFill>& fill);
    void EndFirstHalf(const std::shared_ptr<HalfFill>& fill);
    void PlaySecondHalf(const HalfFill& fill, bool recompute);

    float _valueNormalized = 0;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Vector2 _matchedSize{-1, -1};
    engine::Tween tween;
};
