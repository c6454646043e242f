/*
 * Binds a rating row to its rect and slides that rect to its slot.
 */
#include "UI/Screens/Airship/AirshipRatingTableCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void AirshipRatingTableCell::BindLayout() { _rectTransform = &engine::RectTransform::Ensure(GetGameObject()); }

AirshipRatingTableCell& AirshipRatingTableCell::Init(int)
{
    BindLayout();
    return *this;
}

AirshipRatingTableCell& AirshipRatingTableCell::Init(const std::shared_ptr<UserAirshipPlayer>&)
{
    BindLayout();
    return *this;
}

void AirshipRatingTableCell::UpdatePosition(float y, float time)
{
    if (!_rectTransform) {
        _rectTransform = &engine::RectTransform::Ensure(GetGameObject());
    }
    // The earlier glide must stop first, or two tweens would write the same y.
    _tween.Kill();
    engine::Handle<engine::RectTransform> rect = _rectTransform;
    // Callers count y downwards, so 120 glides to -120. With the rect gone, a tick reads 0 and
    // writes nothing.
    _tween = engine::Tween::To([rect] { return rect ? rect->AnchoredPosition().y : 0.0f; },
        [rect](float value) {
            if (rect) {
                rect->SetAnchoredPosition({0, value});
            }
        },
        -y, time);
}
