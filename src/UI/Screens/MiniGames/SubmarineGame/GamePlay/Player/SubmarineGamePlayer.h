#pragma once
// The submarine of a run as the run reaches it: its tilt, its two contact
// boxes and its taps. The normal box meets the boundaries and the items that
// ask for it; the upgraded one, grown by the periscope upgrade, meets the
// rest. The animated figure with its part looks replaces this least form.

#include "engine/scene/Component.h"

class IUserSubmarineData;
class SubmarineGameItem;

namespace engine {
class BoxCollider2D;
class Collider2D;
} // namespace engine

class SubmarineGamePlayer : public engine::Component {
public:
    void Init(const IUserSubmarineData* data);
    // Grows the upgraded box by the periscope upgrade; meant to run once.
    void Draw();
    void OnTap() { ++_tapAnimations; }
    void OnCrashComplete() { _animationStopped = true; }
    void PlayIdleAnimLooped() { _animationStopped = false; }
    // The figure's tilt; an angle that is not a number gives 0.
    void SetAngleDegrees(double angle);
    float AngleDegrees() const;

    bool Intersects(SubmarineGameItem& item) const;
    bool Intersects(const engine::Collider2D& collider) const;

    int TapAnimations() const { return _tapAnimations; }
    bool IsAnimationStopped() const { return _animationStopped; }

    // Set with the layout.
    engine::BoxCollider2D* _normalBoxCollider = nullptr;
    engine::BoxCollider2D* _upgradedBoxCollider = nullptr;

private:
    const IUserSubmarineData* _userSubmarineData = nullptr;
    int _tapAnimations = 0;
    bool _animationStopped = false;
};
