#pragma once
// The animated submarine: body, periscope and screw each in one of three looks
// by the player's upgrades, its tilt, its taps and its two contact boxes. The
// normal box meets the boundaries and the items that ask for it; the upgraded
// one, grown by the periscope upgrade, meets the rest.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class IUserSubmarineData;
class SpineSkeletonGraphicAnimationController;
class SubmarineGameItem;

namespace engine {
class BoxCollider2D;
class Collider2D;
class SkeletonData;
class SkeletonGraphic;
} // namespace engine

class SubmarineGamePlayer : public engine::Component {
public:
    // Binds the animation to the skeleton; without data every part shows level 1.
    void Init(const IUserSubmarineData* data);
    // Plays "idle", sets the parts and grows the upgraded box by the periscope
    // upgrade; meant to run once per figure.
    void Draw();
    void UpdateParts(bool byUpgrade);
    SubmarineGamePlayer& SetBodyLevel(float progress);
    SubmarineGamePlayer& SetPeriscopeLevel(float progress);
    SubmarineGamePlayer& SetScrewLevel(float progress);
    // New skeleton data with an initial skin and a starting animation.
    void LoadSkeleton(std::shared_ptr<const engine::SkeletonData> data, const std::string& skin, const std::string& animation);
    void PlayIdleAnimLooped();
    void PlayRunAnimLooped();
    void OnTap();
    void OnCrashComplete();
    // The figure's tilt; an angle that is not a number gives 0.
    void SetAngleDegrees(double angle);
    float AngleDegrees() const;

    bool Intersects(SubmarineGameItem& item) const;
    bool Intersects(const engine::Collider2D& collider) const;

    int TapAnimations() const { return _tapAnimations; }
    bool IsAnimationStopped() const { return _animationStopped; }
    const std::string& BodySkin() const { return _bodySkin; }
    const std::string& PeriscopeSkin() const { return _periscopeSkin; }
    const std::string& ScrewSkin() const { return _screwSkin; }

    // Set with the layout.
    engine::SkeletonGraphic* _skeleton = nullptr;
    engine::BoxCollider2D* _normalBoxCollider = nullptr;
    engine::BoxCollider2D* _upgradedBoxCollider = nullptr;

private:
    void ReplaceSlot(const std::string& group, const std::string& prefix, float progress, std::string& currentSkin);
    void Play(const std::string& animation, bool loop);

    engine::Handle<SpineSkeletonGraphicAnimationController> _anim;
    const IUserSubmarineData* _userSubmarineData = nullptr;
    std::string _bodySkin;
    std::string _periscopeSkin;
    std::string _screwSkin;
    int _tapAnimations = 0;
    bool _animationStopped = true;
};
