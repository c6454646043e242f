#pragma once
// A progress bar drawn by clipping a bar picture with a rectangle mask, with
// an optional value text and an animated change that returns a promise.

#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class RectMask2D;
class Text;
} // namespace engine

class MaskProgressBar : public engine::Component {
public:
    enum class Direction {
        LeftToRight = 0,
        RightToLeft = 1,
    };

    // Raised after the value changed.
    std::function<void()> OnValueChanged;

    void Setup(engine::RectMask2D* mask, engine::Text* text, Direction direction, bool showTextMaxValue);
    void SetWholeNumbers(bool wholeNumbers) { _wholeNumbers = wholeNumbers; }

    // None without a text element.
    std::optional<std::string> Text() const;
    void SetText(std::string text);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { _minValue = value; }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    // Rounded to whole numbers, halves to even, when asked to.
    float Value() const;
    float RawValue() const { return _value; }
    // Clamped into [min, max] (and rounded); a change below the float epsilon is ignored.
    void SetValue(float value);

    // Tweens the raw value to value, clamped into [min, max]. The promise
    // resolves when the tween completes, and also when a newer animation
    // takes over, so nobody waits on it for ever.
    engine::Promise<void> AnimateValue(
        float value, float time = 0.5f, bool needCallback = false, bool needCheckDifference = true);
    void UpdateVisuals();

protected:
    void OnDestroy() override;

private:
    float Clamped(float value) const;
    float Rounded(float value) const;
    void UpdateText();
    void UpdateBar();
    void SettleRunning();

    Direction _direction = Direction::LeftToRight;
    engine::Handle<engine::RectMask2D> _mask;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    engine::Handle<engine::Text> _text;
    bool _showTextMaxValue = false;
    engine::Tween _tween;
    engine::Promise<void> _running = engine::Promise<void>::Resolved();
};
