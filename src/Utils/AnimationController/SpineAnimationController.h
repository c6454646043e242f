#pragma once
// The play logic shared by skeletal animations on the map and in the UI: one
// animation at a time on track 0, completion from the track entry, jumps in
// time, bones, slot visibility and combined skins. The derived controllers say
// how the skeleton is enabled, paused, faded and tinted.

#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/scene/Skin.h"

#include <string>
#include <utility>
#include <vector>

class SpineAnimationController : public AbstractAnimationController {
public:
    // The bound skeleton (on the map or in the UI), or null.
    engine::SkeletonComponent* GetAnimator() const { return _animator.Get(); }

    void SetTimeScale(float timeScale);
    // Advances the animations by that fraction of the current animation's length.
    void UpdateTimeFromPercent(float fraction);

    // Full update or none while invisible.
    bool PlayOnInvisible() const override;
    void SetPlayOnInvisible(bool value) override;

    // Shows or hides the slots attached to the bone.
    void SetChildVisible(std::string_view bone, bool visible) override;
    void SetChildVisibleByPattern(std::string_view bonePrefix, bool visible) override;
    engine::Vector2 GetBoneLocalPosition(std::string_view bone) override;
    bool HasBone(std::string_view bone) override;

    // Switches at once, without blending. The same animation asked for again
    // while it plays once goes on and gives the same promise; any other play
    // resolves the pending one. A looping play resolves at once; so does a
    // play that cannot happen (unknown name, or not looping on an inactive
    // object). Rejected once the controller is disposed.
    engine::Promise<void> Play(const std::string& animation, bool loop = false) override;
    void GoToTime(float fraction) override;
    void StopOnTime(float fraction = 0) override;
    bool HasAnimation(std::string_view animation) override;
    std::vector<std::string> GetAnimations() override;

    float Alpha() const override { return _alpha; }

    // Skeletons have no state-machine parameters: these throw std::logic_error.
    void SetTrigger(std::string_view parameter) override;
    void SetInteger(std::string_view parameter, int value) override;
    void SetBoolean(std::string_view parameter, bool value) override;

    engine::Promise<void> OnCompleteCurrentAnimation() override;

    // Kept under `customName`, else under its own name; a name already kept keeps its skin.
    void AddSkin(const std::string& skin, const std::string& customName = "") override;
    void RemoveSkin(const std::string& name) override;
    void ClearSkin() override;
    // Gives the skeleton one skin named "customSkin" made of the kept skins in order.
    void UpdateSkin() override;
    bool HasSkin(std::string_view skin) override;

protected:
    void Bind(engine::SkeletonComponent* skeleton) { _animator = skeleton; }
    // Updates the skeleton by zero time, so a change shows before the next frame.
    void Refresh();
    // Told when AddSkin asks for a skin the data does not have.
    virtual void OnSkinNotFound(const std::string& skin) = 0;

    float _alpha = 1;

private:
    engine::Promise<void> PlayOnTrack(const std::string& animation, bool loop);
    engine::Promise<void> StartPlay(const std::string& animation, bool loop);
    engine::Skeleton* BoundSkeleton() const;

    engine::Handle<engine::SkeletonComponent> _animator;
    std::vector<std::pair<std::string, engine::Skin>> _currentSkins;
};
