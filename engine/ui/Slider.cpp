/*
 * Funnels value changes, whether from code, a changed range or the pointer, through Set, which
 * clamps, stores, redraws and then notifies. Pointer input is first turned into a share of the
 * slider's length and then into a value. The visuals run the other way: the stored value becomes a
 * share again, which is written into the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float value)
{
    _minValue = value;
    // Clamps the old value into the new range, notifying only if it moved. Set returns early when
    // it did not, yet its share of the range may differ, hence the separate redraw.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    _direction = direction;
    UpdateVisuals();
}

float Slider::NormalizedValue() const
{
    if (_maxValue == _minValue) {
        return 0;
    }
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share)
{
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsActiveAndEnabled() && IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

void Slider::Set(float value, bool notify)
{
    float clamped = Clamped(value);
    // Compared after clamping and rounding, so a drag within one whole-number step notifies
    // nobody.
    if (clamped == _value) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        _onValueChanged.OnNext(_value);
    }
}

float Slider::Clamped(float value) const
{
    // The limits may be given in reverse, and std::clamp needs them ordered.
    float low = std::min(_minValue, _maxValue);
    float high = std::max(_minValue, _maxValue);
    float clamped = std::clamp(value, low, high);
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::UpdateVisuals()
{
    int axis = Axis();
    float share = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMin = fill->AnchorMin();
        Vector2 anchorMax = fill->AnchorMax();
        // The fill grows from the end where the value starts: at a share of 0.25 it spans 0 to
        // 0.25, or 0.75 to 1 when reversed.
        SetAxisOf(anchorMin, axis, Reversed() ? 1 - share : 0);
        SetAxisOf(anchorMax, axis, Reversed() ? 1 : share);
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 anchorMin = handle->AnchorMin();
        Vector2 anchorMax = handle->AnchorMax();
        float place = Reversed() ? 1 - share : share;
        SetAxisOf(anchorMin, axis, place);
        SetAxisOf(anchorMax, axis, place);
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

// The pointer's share along the area the fill (or the handle) moves in.
void Slider::UpdateFromPointer(const PointerEventData& eventData)
{
    RectTransform* moving = _fillRect ? _fillRect.Get() : _handleRect.Get();
    GameObject* areaObject = moving != nullptr ? moving->GetGameObject().Parent() : nullptr;
    RectTransform& area = areaObject != nullptr ? RectTransform::Ensure(*areaObject) : GetRectTransform();
    Rect rect = area.LocalRect();
    int axis = Axis();
    float length = AxisOf(rect.Size(), axis);
    // An area without length has no share to compute and would divide by zero, so the value stays
    // as it is.
    if (length <= 0) {
        return;
    }
    Vector2 local = area.ScreenPointToLocalPoint(eventData.Position, eventData.PressEventCamera.Get());
    // With an area from -50 to 150, a pointer at 0 gives 50 / 200 = 0.25, or 0.75 when reversed.
    float share = std::clamp((AxisOf(local, axis) - AxisOf(rect.Min(), axis)) / length, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - share : share);
}

int Slider::Axis() const
{
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const
{
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

} // namespace engine
