#pragma once
// Draws a field's crop: sown, growing through three stages to ripeness with
// short cross-fades (stages only move forward), and harvested.

#include "Utils/AnimationController/GrassStage.h"

#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <initializer_list>
#include <optional>

class FieldAnimationController : public engine::Component {
public:
    static constexpr float ALPHA_DURATION = 0.25f;
    static constexpr float HARVEST_DURATION = 1.5f;
    static constexpr float MAX_ALPHA = 1;
    static constexpr float MIN_ALPHA = 0;

    // Set on the template: the effect played once when the field is sown, and
    // the pictures of the three stages, the ripe crop and the harvest.
    std::optional<engine::Template> sowingEffect;
    engine::Handle<engine::SpriteRenderer> stage1;
    engine::Handle<engine::SpriteRenderer> stage2;
    engine::Handle<engine::SpriteRenderer> stage3;
    engine::Handle<engine::SpriteRenderer> ready;
    engine::Handle<engine::SpriteRenderer> harvest;

    // Sowing: the effect, and the first stage fading in.
    void PlayStart();
    // Growth in percent: below 34 the first stage, up to 66 the second, up to
    // 99 the third, above that ripe. A field shown for the first time jumps
    // there; otherwise it steps there one cross-fade at a time.
    void SetProgress(float progress);
    // Harvest: the ripe crop fades out and the harvest picture shows, then
    // fades. Resolves once it is over; a newer harvest resolves an older one.
    engine::Promise<void> PlayCollect();

protected:
    void OnDestroy() override;

private:
    void UpdateStage();
    void Step();
    engine::SpriteRenderer* Picture(GrassStage stage) const;
    // Shows exactly the pictures given, hiding the rest.
    void ShowOnly(std::initializer_list<engine::SpriteRenderer*> shown) const;
    // Sets the picture's opacity to `from`, then fades it to `to`.
    void Fade(engine::SpriteRenderer* picture, float from, float to) const;
    // Tied to the field's life, like every fade and sequence of the field.
    engine::Sequence NewSequence() const;

    GrassStage _currentStage = GrassStage::Unknown;
    GrassStage _targetStage = GrassStage::Unknown;
    std::optional<engine::Promise<void>> _collectPromise;
    engine::Sequence _animationSequence;
};
