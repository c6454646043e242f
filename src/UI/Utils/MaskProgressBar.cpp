/*
 * Keeps a raw value and shows it as mask padding and text, both redrawn from the current fields by
 * UpdateVisuals. AnimateValue allows one animation at a time: _running holds its promise, and
 * SettleRunning resolves it when a newer animation takes over or the component is destroyed.
 * During a tween the raw value may be fractional even with whole numbers on; the text then rounds
 * it, while the bar moves smoothly.
 */
#include "UI/Utils/MaskProgressBar.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The shortest text that reads back as the same float ("4", "2.5").
std::string FloatText(float value)
{
    char buffer[32];
    // Adding 0 turns -0 into 0, so -0.3 rounded to a whole number does not show as "-0".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value + 0.0f);
    return {buffer, result.ptr};
}

// From 1 upward neighbouring floats lie at least an epsilon apart, so there only equal values
// pass.
bool NearlyEqual(float a, float b) { return std::abs(a - b) < std::numeric_limits<float>::epsilon(); }

} // namespace

void MaskProgressBar::Setup(engine::RectMask2D* mask, engine::Text* text, Direction direction, bool showTextMaxValue)
{
    _mask = mask;
    _text = text;
    _direction = direction;
    _showTextMaxValue = showTextMaxValue;
    UpdateVisuals();
}

std::optional<std::string> MaskProgressBar::Text() const
{
    return _text ? std::optional<std::string>(_text->GetText()) : std::nullopt;
}

void MaskProgressBar::SetText(std::string text)
{
    if (_text) {
        _text->SetText(std::move(text));
    }
}

// The stored value is not clamped again here; if the maximum drops below it, UpdateBar caps the
// ratio at 1.
void MaskProgressBar::SetMaxValue(float value)
{
    _maxValue = value;
    UpdateVisuals();
}

float MaskProgressBar::Value() const { return Rounded(_value); }

void MaskProgressBar::SetValue(float value)
{
    const float next = Rounded(Clamped(value));
    if (NearlyEqual(next, _value)) {
        return;
    }
    _value = next;
    UpdateVisuals();
    if (OnValueChanged) {
        OnValueChanged();
    }
}

engine::Promise<void> MaskProgressBar::AnimateValue(float value, float time, bool needCallback, bool needCheckDifference)
{
    const float target = Clamped(value);
    engine::Promise<void> done;
    if (needCheckDifference && NearlyEqual(_value, target)) {
        done.Resolve();
        return done;
    }
    _tween.Kill();
    // The old promise is settled before _running is replaced, because its killed tween will not
    // finish the job.
    SettleRunning();
    _running = done;
    _tween = engine::Tween::To([this] { return _value; },
        [this](float next) {
            _value = next;
            UpdateVisuals();
        },
        target, time)
                 .SetLink(LifeToken())
                 .OnComplete([this, done, needCallback] {
                     if (needCallback && OnValueChanged) {
                         OnValueChanged();
                     }
                     // The callback may have started another animation, which has already settled
                     // this promise, hence the pending check. The copy is needed because the
                     // captured promise is const inside the lambda.
                     auto settled = done;
                     if (settled.IsPending()) {
                         settled.Resolve();
                     }
                 });
    return done;
}

void MaskProgressBar::UpdateVisuals()
{
    UpdateText();
    UpdateBar();
}

// Releases whoever still waits on an animation that ends with the component.
void MaskProgressBar::OnDestroy() { SettleRunning(); }

float MaskProgressBar::Clamped(float value) const
{
    // A minimum above the maximum would make std::clamp undefined; the maximum wins.
    return std::min(std::max(value, _minValue), _maxValue);
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
float MaskProgressBar::Rounded(float value) const { return _wholeNumbers ? std::nearbyint(value) : value; }

void MaskProgressBar::UpdateText()
{
    if (!_text) {
        return;
    }
    std::string text = FloatText(Value());
    if (_showTextMaxValue) {
        text += "/" + FloatText(_maxValue);
    }
    _text->SetText(std::move(text));
}

void MaskProgressBar::UpdateBar()
{
    if (!_mask) {
        return;
    }
    const float width = engine::RectTransform::Ensure(_mask->GetGameObject()).Size().x;
    // Nothing can be full of a maximum of zero: the bar stays empty.
    const float shown = _maxValue > 0.0f ? std::clamp(_value / _maxValue, 0.0f, 1.0f) : 0.0f;
    // A value of 3 out of 4 on a mask 200 wide shows 0.75 of it and hides 50, cut from the end
    // that fills last.
    const float hidden = width - width * shown;
    engine::RectOffset padding;
    if (_direction == Direction::LeftToRight) {
        padding.Right = hidden;
    } else {
        padding.Left = hidden;
    }
    _mask->SetPadding(padding);
}

void MaskProgressBar::SettleRunning()
{
    if (_running.IsPending()) {
        _running.Resolve();
    }
}
