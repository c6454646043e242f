#pragma once
// One numbered score marker on a lane of the rating track.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
struct RacingThreshold;

class RacingRatingThresholdClip : public engine::Component {
public:
    engine::Handle<engine::Text> count;
    engine::Handle<engine::CanvasGroup> canvasGoup;

    static RacingRatingThresholdClip* On(engine::GameObject* node);

    void Init(const RacingThreshold& threshold);
    // The marker's local x.
    float X() const;
    float Alpha() const;
    void SetAlpha(float alpha);
};
