#pragma once
// Two engine sliders over one range that pick a lowest and a highest value:
// a handle dragged into the other pushes it along, so the gap never falls
// below deltaMinMax, and neither handle leaves the range.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <utility>

namespace engine {
class Slider;
} // namespace engine

class SettingsRangeSlider : public engine::Component {
public:
    // The sliders' own values are read as fractions of the range, as a
    // template sets them; each slider's changes then move its handle here.
    void Setup(engine::Slider& left, engine::Slider& right);

    float Min() const { return currentMin; }
    float Max() const { return currentMax; }
    // Set through the slider, as a drag would.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    float DeltaMinMx() const { return deltaMinMax; }
    void SetDeltaMinMax(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNubers(bool value);

    void SetMin(float value, bool oneway);
    void SetMax(float value, bool oneway);

    engine::Subject<std::pair<float, float>>& OnValueChanged() { return onValueChanged; }

    engine::Handle<engine::Slider> leftSlider;
    engine::Handle<engine::Slider> rightSlider;
    std::pair<float, float> rangeMinMax{0, 1};
    float currentMin = 0;
    float currentMax = 1;
    bool wholeNumbers = false;
    float deltaMinMax = 0.1f;

private:
    static void MoveSlider(const engine::Handle<engine::Slider>& slider, float value);

    engine::Subject<std::pair<float, float>> onValueChanged;
    engine::CompositeDisposable _sliderChanges;
};
