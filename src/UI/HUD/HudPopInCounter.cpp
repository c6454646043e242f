#include "UI/HUD/HudPopInCounter.h"

#include "engine/core/Time.h"
#include "engine/scene/Animator.h"
#include "engine/ui/CanvasGroup.h"

void HudPopInCounter::OnEnable()
{
    needCoundown = false;
    currentTimer = CLOSE_TIMER_TIME;
    SetAnimFlags(false);
    // Switched off while showing (a map without these counters): it shows hidden
    // now, so it must count as hidden, or the next drop would not show it.
    if (_isShowing) {
        _isShowing = false;
        OnHiden.Invoke();
    }
}

void HudPopInCounter::StartShowing()
{
    if (_isShowing) {
        return;
    }
    _isShowing = true;
    if (anim) {
        anim->SetBool("show", true);
    }
    ShowGroup(true);
    OnShowing.Invoke();
}

void HudPopInCounter::HoldWhileFlying()
{
    StartShowing();
    currentTimer = CLOSE_TIMER_TIME;
    needCoundown = false;
}

void HudPopInCounter::StartCountdown(float seconds)
{
    currentTimer = seconds;
    needCoundown = true;
}

void HudPopInCounter::Update()
{
    if (!needCoundown) {
        return;
    }
    currentTimer -= engine::Time::DeltaTime();
    if (currentTimer > 0) {
        return;
    }
    SetAnimFlags(false);
    _isShowing = false;
    needCoundown = false;
    OnHiden.Invoke();
}

void HudPopInCounter::SetAnimFlags(bool show)
{
    if (anim) {
        anim->SetBool("tutor", show);
        anim->SetBool("show", show);
    }
    ShowGroup(show);
}

void HudPopInCounter::ShowGroup(bool show)
{
    // Without slide animations the counter's own group stands in for them. Hidden,
    // it lets the pointer through to what lies under it (the offer panels' icons).
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(show);
    }
}
