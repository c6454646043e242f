#pragma once
// A progress bar whose shown value glides toward its target instead of
// jumping: the first half of the way speeds up, the second half slows down.
// The target and the shown value are apart, so others can follow either.

#include "UI/TextDisplayTypeEnum.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

class AnimatedSlider : public engine::Component {
public:
    // Set on the template; the text is optional.
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> text;
    bool initOnAwake = false;
    float min = 0;
    float max = 1;
    float current = 0;

    // Seconds of a whole glide, two halves.
    static constexpr float ANIMATION_SET_TIME = 1.0f;

    TextDisplayTypeEnum TextDisplayType() const { return textDisplayType; }
    void SetTextDisplayType(TextDisplayTypeEnum value);
    float MaxValue() const;
    // Setting the target starts the glide.
    engine::ReactiveProperty<float>& CurrentValue() { return _currentValue; }
    const engine::ReactiveProperty<float>& DisplayValue() const { return _displayValue; }
    // Called with the shown value now and on every change of it.
    engine::Disposable FollowDisplayValue(std::function<void(float)> observer)
    {
        return _displayValue.Subscribe([observer = std::move(observer)](const float& value) { observer(value); });
    }

    void Reset(float current = 0, float min = 0, float max = 1);
    // The bar jumps to the value.
    void InstantSet(float value);
    // Redraws the bar and the label at once.
    void ChangeMax(float max, float min);

    // The value as the text shows it: a whole number, no grouping.
    static std::string Format(float value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Glide(float value, bool withSpeedup);
    void Redraw(float value);
    void KillTweens();

    TextDisplayTypeEnum textDisplayType = TextDisplayTypeEnum::CurrentWithMaxWhileLowerThanMax;
    engine::ReactiveProperty<float> _currentValue{0};
    engine::ReactiveProperty<float> _displayValue{0};
    engine::Tween speedupTween;
    engine::Tween slowdownTween;
    bool _hasSlowdown = false;
    engine::Disposable setSub;
    engine::Disposable updateTextSub;
    bool inited = false;
};
