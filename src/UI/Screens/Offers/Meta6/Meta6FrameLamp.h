#pragma once
// A pulsing light of the event's templates: the shine's opacity rises from 0
// to 1 and falls back every 2 × shift seconds of game time, its colour kept.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

class Meta6FrameLamp : public engine::Component {
public:
    // The opacity at `seconds` of game time.
    static float Alpha(float seconds, float shift);
    // Every picture under the template's "lamps" node becomes a lamp.
    static void LightAll(engine::GameObject& root);

    engine::Handle<engine::Image> shine;
    float shift = 1;

protected:
    void Update() override;
};
