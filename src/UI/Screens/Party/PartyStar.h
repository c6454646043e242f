#pragma once
// The party's animated star: it plays its appearance ("st_0", then "st_0-1")
// and then rests in its loop ("st_1") with its sparkles. The kitchen keeps one
// as the template of its premium star; other party views may place it too.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {
class ParticleSystem;
} // namespace engine
class AbstractAnimationController;

class PartyStar : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> particles;
    engine::Handle<engine::GameObject> spineStar;
    bool playInAnimOnAwake = false;
    float animationStartDelay = 0;
    AbstractAnimationController* AnimController = nullptr;

    // Resolved after the appearance; at once for a destroyed star.
    engine::Promise<void> ShowInAnimation();

protected:
    void Awake() override;
    void OnDestroy() override { _destroyed = true; }

private:
    void ShowParticles(bool shown);

    bool _destroyed = false;
};
