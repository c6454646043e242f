#pragma once
// The last panel of the treasury strip: a curtain and a swinging plate that
// announce more rewards to come.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class EstateTreasuryCurtain : public engine::Component {
public:
    static constexpr const char* CURTAIN_PATH = "estate/treasury/curtain";
    static constexpr const char* CURTAIN_IDLE_ANIM = "st_1";
    static constexpr float PLATE_SWING_DEGREES = 2.0f;
    static constexpr float PLATE_SWING_DURATION = 2.0f;
    static constexpr float CURTAIN_SCALE = 1.4f;

    // The curtain on a layout node, its fields bound from the node's children of those names.
    static EstateTreasuryCurtain& On(engine::GameObject& node);

    void Draw();

    engine::Handle<engine::RectTransform> _curtainContainer;
    engine::Handle<engine::Text> _soonText;
    engine::Handle<engine::RectTransform> _soonPlate;
};
