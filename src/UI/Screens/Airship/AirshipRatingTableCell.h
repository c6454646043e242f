#pragma once
// A row of the airship rating table: its sort key and its glide to its slot.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
} // namespace engine
class UserAirshipPlayer;

class AirshipRatingTableCell : public engine::Component {
public:
    ~AirshipRatingTableCell() override { _tween.Kill(); }

    virtual float Position() const { return _position; }
    virtual AirshipRatingTableCell& Init(int place);
    virtual AirshipRatingTableCell& Init(const std::shared_ptr<UserAirshipPlayer>& player);
    // Glides from where the row is to `y` below the table's top over `time`.
    virtual void UpdatePosition(float y, float time);

    engine::RectTransform* Rect() const { return _rectTransform.Get(); }

protected:
    // Rows are made under a hidden tab, where they do not wake: each Init binds its row first.
    virtual void BindLayout();

    engine::Handle<engine::RectTransform> _rectTransform;
    float _position = 0;
    engine::Tween _tween;
};
