#pragma once
// The slide of the estate's side and bottom panels (the room and skin
// selectors): a local move eased out-sine, ended with the panel.

#include "engine/core/Tween.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {
class Transform;
} // namespace engine

class EstatePanelSlide {
public:
    static engine::Tween To(engine::Transform& transform, engine::Vector3 to, float duration, std::weak_ptr<const void> life);
};
