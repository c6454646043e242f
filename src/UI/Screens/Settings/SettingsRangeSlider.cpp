/*
 * Keeps the two sliders' values inside one range and at least deltaMinMax apart. Each slider's
 * change enters through SetMin or SetMax, which limits it, pushes the other handle when the gap
 * gets too small and reports the pair. rangeMinMax, deltaMinMax and wholeNumbers have to be set
 * before Setup, which connects the sliders.
 */
#include "UI/Screens/Settings/SettingsRangeSlider.h"

#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

void SettingsRangeSlider::Setup(engine::Slider& left, engine::Slider& right)
{
    leftSlider = &left;
    rightSlider = &right;
    deltaMinMax = std::abs(deltaMinMax);
    if (rangeMinMax.first > rangeMinMax.second) {
        rangeMinMax.second = rangeMinMax.first + deltaMinMax;
    }
    const auto [low, high] = rangeMinMax;
    for (engine::Slider* slider : {&left, &right}) {
        // The share is read before the new limits are set, since those may change the slider's
        // value: share 0.5 in 0 to 24 becomes 12.
        const float share = std::clamp(slider->Value(), 0.0f, 1.0f);
        slider->SetMinValue(low);
        slider->SetMaxValue(high);
        slider->SetValueWithoutNotify(low + (high - low) * share);
    }
    currentMin = left.Value();
    currentMax = right.Value();
    // Drops the links of an earlier Setup, which would otherwise handle each change twice.
    _sliderChanges.Clear();
    _sliderChanges.Add(left.OnValueChanged().Subscribe([this](float value) { SetMin(value, false); }));
    _sliderChanges.Add(right.OnValueChanged().Subscribe([this](float value) { SetMax(value, false); }));
    SetWholeNubers(wholeNumbers);
}

void SettingsRangeSlider::SetMinValue(float value)
{
    if (engine::Slider* slider = leftSlider.Get()) {
        slider->SetValue(value);
    }
}

void SettingsRangeSlider::SetMaxValue(float value)
{
    if (engine::Slider* slider = rightSlider.Get()) {
        slider->SetValue(value);
    }
}

void SettingsRangeSlider::SetDeltaMinMax(float value)
{
    deltaMinMax = std::clamp(value, rangeMinMax.first, rangeMinMax.second);
}

void SettingsRangeSlider::SetWholeNubers(bool value)
{
    wholeNumbers = value;
    for (const auto& slider : {leftSlider, rightSlider}) {
        if (engine::Slider* target = slider.Get()) {
            target->SetWholeNumbers(value);
        }
    }
    if (value) {
        deltaMinMax = std::nearbyint(deltaMinMax);
    }
}

// oneway is true when SetMax pushes this handle: the slider is then moved here and SetMax is not
// called back, which stops the two from calling each other without end.
void SettingsRangeSlider::SetMin(float value, bool oneway)
{
    currentMin = value;
    if (value < rangeMinMax.first) {
        value = currentMin = rangeMinMax.first;
    }
    if (value > rangeMinMax.second - deltaMinMax) {
        currentMin = rangeMinMax.second - deltaMinMax;
        MoveSlider(leftSlider, currentMin);
        value = currentMin;
    }
    if (value > currentMax - deltaMinMax && !oneway) {
        // Range 0 to 24, gap 1, highest 22: dragging the lowest to 23 passes 22 - 1 = 21, so the
        // highest becomes 24. Both calls report, so one such drag gives two notices.
        SetMax(value + deltaMinMax, true);
    }
    if (oneway) {
        MoveSlider(leftSlider, currentMin);
    }
    onValueChanged.OnNext({currentMin, currentMax});
}

void SettingsRangeSlider::SetMax(float value, bool oneway)
{
    currentMax = value;
    if (value > rangeMinMax.second) {
        value = currentMax = rangeMinMax.second;
    }
    if (value < rangeMinMax.first + deltaMinMax) {
        currentMax = rangeMinMax.first + deltaMinMax;
        MoveSlider(rightSlider, currentMax);
        value = currentMax;
    }
    if (value < currentMin + deltaMinMax && !oneway) {
        SetMin(value - deltaMinMax, true);
    }
    if (oneway) {
        MoveSlider(rightSlider, currentMax);
    }
    onValueChanged.OnNext({currentMin, currentMax});
}

void SettingsRangeSlider::MoveSlider(const engine::Handle<engine::Slider>& slider, float value)
{
    // Without notice: the handle follows the value already taken here.
    if (engine::Slider* target = slider.Get()) {
        target->SetValueWithoutNotify(value);
    }
}
