#pragma once
// The show-and-countdown state shared by the HUD's pop-in counters (the
// farmer-pass tokens and the panda cookies): hidden, showing while items of the
// kind fly, counting down after the last one landed, hidden again.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
} // namespace engine

class HudPopInCounter : public engine::Component {
public:
    static constexpr float CLOSE_TIMER_TIME = 1.5f;

    // The animator with the "show" and "tutor" flags; optional.
    engine::Handle<engine::Animator> anim;

    engine::Event<> OnHiden;
    engine::Event<> OnShowing;

    bool IsShowing() const { return _isShowing; }

protected:
    void OnEnable() override;
    void Update() override;

    // Shows the counter (OnShowing once per hidden-to-showing change) and holds it.
    void StartShowing();
    void HoldWhileFlying();
    void StartCountdown(float seconds);
    void StartCountdown() { needCoundown = true; }
    void ClearShowing() { _isShowing = false; }

private:
    void SetAnimFlags(bool show);
    void ShowGroup(bool show);

    float currentTimer = CLOSE_TIMER_TIME;
    bool _isShowing = false;
    bool needCoundown = false;
};
