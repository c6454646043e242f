/*
 * Runs a bar on two reactive values: writing the target starts a glide, the glide writes the shown
 * value, and the shown value redraws the bar and the label. Both links exist only after the first
 * subscription, made on waking or by a reset, so before that a new target moves nothing. A glide
 * is two chained tweens; a new target kills whichever is running and starts from the value shown
 * at that moment.
 */
#include "UI/AnimatedSlider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

constexpr float HalfTime = AnimatedSlider::ANIMATION_SET_TIME / 2;

} // namespace

void AnimatedSlider::Awake()
{
    if (initOnAwake) {
        Reset(current, min, max);
    } else {
        Subscribe();
    }
}

void AnimatedSlider::OnDestroy()
{
    KillTweens();
    _hasSlowdown = false;
    setSub.Dispose();
    updateTextSub.Dispose();
}

void AnimatedSlider::SetTextDisplayType(TextDisplayTypeEnum value)
{
    textDisplayType = value;
    if (inited) {
        Redraw(_displayValue.Value());
    }
}

float AnimatedSlider::MaxValue() const
{
    return slider ? slider->MaxValue() : 0.0f;
}

void AnimatedSlider::Reset(float currentValue, float minValue, float maxValue)
{
    // The range first: the first subscription draws the label with it.
    if (slider) {
        slider->SetMinValue(minValue);
        slider->SetMaxValue(maxValue);
    }
    Subscribe();
    InstantSet(currentValue);
    // A reset to the value already shown may raise no change, so a new range reaches the label
    // through this call.
    Redraw(_displayValue.Value());
}

void AnimatedSlider::InstantSet(float value)
{
    // The subscription answers this write by starting a glide, so the tweens are killed after it,
    // not before; otherwise the bar would drift on after the jump.
    _currentValue.SetValue(value);
    KillTweens();
    _displayValue.SetValue(value);
}

void AnimatedSlider::ChangeMax(float maxValue, float minValue)
{
    if (slider) {
        slider->SetMaxValue(maxValue);
        slider->SetMinValue(minValue);
    }
    // The label names the maximum, so a new one shows even while the value stands still.
    if (inited) {
        Redraw(_displayValue.Value());
    }
}

std::string AnimatedSlider::Format(float value)
{
    // Halves away from zero, as the number pattern of the text rounds.
    return std::to_string(std::llround(value));
}

void AnimatedSlider::Subscribe()
{
    if (inited) {
        return;
    }
    inited = true;
    setSub = _currentValue.Subscribe([this](float value) { Glide(value, true); });
    updateTextSub = _displayValue.Subscribe([this](float value) { Redraw(value); });
}

void AnimatedSlider::Glide(float value, bool withSpeedup)
{
    KillTweens();
    const auto life = GetGameObject().LifeToken();
    auto getter = [this] { return _displayValue.Value(); };
    auto setter = [this](float shown) { _displayValue.SetValue(shown); };
    // Once a second half has run, later targets glide with a second half only.
    if (_hasSlowdown || !withSpeedup) {
        _hasSlowdown = true;
        slowdownTween = engine::Tween::To(getter, setter, value, HalfTime)
                            .SetEase(engine::Ease::OutCubic)
                            .SetLink(life)
                            .OnComplete([this] { _hasSlowdown = false; });
        return;
    }
    const float shown = _displayValue.Value();
    // From 0 to 100 this half eases to 50 in half a second, then the second half covers 50 to 100
    // in the same time.
    speedupTween = engine::Tween::To(getter, setter, shown + (value - shown) * 0.5f, HalfTime)
                       .SetEase(engine::Ease::InCubic)
                       .SetLink(life)
                       .OnComplete([this, value] { Glide(value, false); });
}

void AnimatedSlider::Redraw(float value)
{
    if (slider) {
        slider->SetValue(value);
    }
    if (!text) {
        return;
    }
    // Under the default type 3 of 10 reads "3 / 10" and 10 reads "10". The test uses the unrounded
    // value, so 9.6 still reads "10 / 10".
    const bool withMax = textDisplayType == TextDisplayTypeEnum::CurrentWithMax
        || (textDisplayType == TextDisplayTypeEnum::CurrentWithMaxWhileLowerThanMax && value < MaxValue());
    text->SetText(withMax ? Format(value) + " / " + Format(MaxValue()) : Format(value));
}

void AnimatedSlider::KillTweens()
{
    speedupTween.Kill();
    slowdownTween.Kill();
}
