#pragma once
// Drives art animated by the animator state machine: a play enters a state by
// name and is watched every frame until the state ends or is left.

#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SpriteRenderer.h"

#include <functional>
#include <optional>
#include <vector>

class AnimatorAnimationController : public AbstractAnimationController {
public:
    // Binds the state machine and makes it keep its state while disabled.
    void Init(engine::Animator* stateMachine);

    // Animate always, or cull completely while invisible.
    bool PlayOnInvisible() const override;
    void SetPlayOnInvisible(bool value) override;

    void SetChildVisible(std::string_view, bool) override {}
    void SetChildVisibleByPattern(std::string_view, bool) override {}
    // The object at that child path under the state machine's object stands for the bone.
    engine::Vector2 GetBoneLocalPosition(std::string_view bone) override;
    bool HasBone(std::string_view bone) override;

    // A looping play resolves at once. A play that does not loop resolves when
    // its state has played to the end or another state took over; a play of
    // another state rejects the one still pending, a play of the same state
    // gets the pending play's promise.
    engine::Promise<void> Play(const std::string& animation, bool loop = false) override;
    void GoToTime(float) override {}
    void StopOnTime(float = 0) override {}
    void Pause() override;
    void Resume() override;
    // Whether a clip of the state machine has exactly that name.
    bool HasAnimation(std::string_view animation) override;

    bool Enabled() const override;
    void SetEnabled(bool enabled) override;

    float Alpha() const override { return _alpha; }
    // Sprites and skeletons of the object and its active children; the state
    // machine and the particle effects run only at full opacity.
    void SetAlpha(float alpha) override;
    void SetColor(engine::Color) override {}
    // Whether the state machine should run at the present opacity.
    bool IsAnimatorNeedToBeActive() const { return _alpha == 1.0f; }

    void SetTrigger(std::string_view parameter) override;
    void SetInteger(std::string_view parameter, int value) override;
    void SetBoolean(std::string_view parameter, bool value) override;

    // The current play's promise; without one, resolves once the state machine changes state.
    engine::Promise<void> OnCompleteCurrentAnimation() override;

    void AddSkin(const std::string&, const std::string& = "") override {}
    void RemoveSkin(const std::string&) override {}
    void ClearSkin() override {}
    void UpdateSkin() override {}
    std::vector<std::string> GetAnimations() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartState(const std::string& animation, bool loop, std::function<void()> onEnd);
    void WatchState(const std::string& animation, bool playOnInvisible, std::function<void()> onEnd);
    void StopWatch();
    // Sets the parameter with the state machine running, so its transition is taken at once.
    void ChangeParameter(const std::function<void(engine::Animator&)>& change);
    engine::GameObject* FindBone(std::string_view bone) const;

    engine::Handle<engine::Animator> _animator;
    float _alpha = 1;
    bool _alphaIsValid = true;
    std::optional<std::vector<engine::Handle<engine::SpriteRenderer>>> _renderers;
    std::optional<std::vector<engine::Handle<engine::SkeletonAnimation>>> _skeletonAnimations;
    std::optional<engine::Disposable> _subscription;
};
