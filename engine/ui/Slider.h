#pragma once
// A value between a minimum and a maximum (whole numbers rounded half to
// even when asked), shown by a fill rectangle that spans the share of the
// value and a handle placed at it. Pressing or dragging sets the value from
// the pointer's place along the slider. Every change of value is pushed to
// OnValueChanged unless set without notification.

#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's share of the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float share);
    Subject<float>& OnValueChanged() { return _onValueChanged; }

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    int Axis() const;
    bool Reversed() const;

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    float _value = 0;
    Subject<float> _onValueChanged;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
};

} // namespace engine
