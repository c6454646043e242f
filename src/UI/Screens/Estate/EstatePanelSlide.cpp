/*
 * Builds a tween that holds its transform through a handle, so a step after the transform is gone
 * moves nothing.
 */
#include "UI/Screens/Estate/EstatePanelSlide.h"

#include "engine/core/Easing.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <utility>

engine::Tween EstatePanelSlide::To(engine::Transform& transform, engine::Vector3 to, float duration, std::weak_ptr<const void> life)
{
    // With the sine ease-out, a slide from 0 to 100 is already near 71 at half its duration.
    engine::Handle<engine::Transform> target(&transform);
    return engine::Tween::To([target] { return target ? target->LocalPosition() : engine::Vector3{}; },
        [target](engine::Vector3 position) {
            if (target) {
                target->SetLocalPosition(position);
            }
        },
        to, duration)
        .SetEase(engine::Ease::OutSine)
        .SetLink(std::move(life));
}
