#pragma once
// One numbered mark of the run's ruler: the metres it stands at.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class SubmarineGameDistanceMark : public engine::Component {
public:
    void SetDistance(std::int32_t val);
    void SpawnAt(float x, float y);

    std::int32_t Distance = 0;

    // Set with the layout.
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::Text> _text;
};
