#pragma once
// The one way the game drives animated art, whatever animates it (the animator
// state machine, a skeleton on the map or in the UI, or nothing at all): play
// by name and wait, chain, pause, jump in time, fade, tint, show or hide parts,
// read bones and combine skins. A controller is a component on the animated
// object; AnimationControllerFactory picks the fitting one.

#include "engine/core/Color.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AbstractAnimationController : public engine::Component {
public:
    // The last animation that was started.
    std::string LastPlayingAnimation;

    // The animation the controller counts as playing now.
    const std::optional<std::string>& CurrentPlayingAnimation() const { return _currentPlayingAnimation; }
    // Set once the component is destroyed.
    bool Disposed() const { return _disposed; }

    // Whether the animation goes on while the object is not visible.
    virtual bool PlayOnInvisible() const = 0;
    virtual void SetPlayOnInvisible(bool value) = 0;

    // Plays the animations one after the other; with `loopLast` the last one
    // loops. Resolves when the last play that does not loop completes.
    virtual engine::Promise<void> PlaySequence(const std::vector<std::string>& animations, bool loopLast = false);

    virtual void SetChildVisible(std::string_view bone, bool visible) = 0;
    virtual void SetChildVisibleByPattern(std::string_view bonePrefix, bool visible) = 0;
    virtual engine::Vector2 GetBoneLocalPosition(std::string_view bone) = 0;
    virtual bool HasBone(std::string_view bone) = 0;

    virtual engine::Promise<void> Play(const std::string& animation, bool loop = false) = 0;
    // Moves the current animation to that fraction of its length.
    virtual void GoToTime(float fraction) = 0;
    virtual void StopOnTime(float fraction = 0) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool HasAnimation(std::string_view animation) = 0;

    // Whether the animation runs. These hide the component's own enabled flag,
    // which stays reachable as engine::Component::Enabled.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    // Opacity and tint of the whole object.
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void SetColor(engine::Color color) = 0;

    // State-machine parameters.
    virtual void SetTrigger(std::string_view parameter) = 0;
    virtual void SetInteger(std::string_view parameter, int value) = 0;
    virtual void SetBoolean(std::string_view parameter, bool value) = 0;

    virtual engine::Promise<void> OnCompleteCurrentAnimation() = 0;

    // Skins gathered by AddSkin are combined by UpdateSkin.
    virtual void AddSkin(const std::string& skin, const std::string& customName = "") = 0;
    virtual void RemoveSkin(const std::string& name) = 0;
    virtual void ClearSkin() = 0;
    virtual void UpdateSkin() = 0;
    virtual std::vector<std::string> GetAnimations() = 0;
    virtual bool HasSkin(std::string_view skin);

protected:
    // Marks the controller disposed and lets chains waiting on its current
    // play go on, since the object they wait for is gone.
    void OnDestroy() override;

    std::optional<std::string> _currentPlayingAnimation;
    std::optional<engine::Promise<void>> _currentPlayAnimationPromise;

private:
    bool _disposed = false;
};
