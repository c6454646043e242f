/*
 * Shows a badge by fading a canvas group, with either a number or an exclamation mark on it.
 * SetCount and SetAlarm share the group, both backs and one tween, so the later call decides what
 * shows. A call that hides the badge leaves the backs alone, so the colour holds during the fade.
 */
#include "UI/ControlElements/NotificationCounter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

void NotificationCounter::SetCount(int count)
{
    setOnce = true;
    if (!group) {
        return;
    }
    if (count > 0) {
        ShowBack(false);
    }
    FadeTo(count >= 1 ? 1.0f : 0.0f);
    if (text) {
        text->SetText(std::to_string(count));
        if (alarmText) {
            alarmText->SetText("");
        }
    }
}

void NotificationCounter::SetAlarm(bool needAlarm, bool needGreen)
{
    setOnce = true;
    if (!group) {
        return;
    }
    if (needAlarm) {
        ShowBack(needGreen);
    }
    FadeTo(needAlarm ? 1.0f : 0.0f);
    if (needAlarm && alarmText) {
        if (text) {
            text->SetText("");
        }
        alarmText->SetText("!");
    }
}

void NotificationCounter::Awake()
{
    // A count or alarm set before Awake wins; otherwise the badge starts hidden.
    if (!setOnce && group) {
        group->SetAlpha(0.0f);
    }
}

void NotificationCounter::ShowBack(bool green)
{
    if (_greenBack) {
        _greenBack->SetActive(green);
    }
    if (_redBack) {
        _redBack->SetActive(!green);
    }
}

void NotificationCounter::FadeTo(float alpha)
{
    anim.Kill();
    // The lambdas hold a raw pointer, so the tween is linked to the group's own object, not to
    // this component.
    engine::CanvasGroup* fading = group.Get();
    anim = engine::Tween::To([fading] { return fading->Alpha(); }, [fading](float value) { fading->SetAlpha(value); },
        alpha, ANIM_TIME)
               .SetLink(fading->GetGameObject().LifeToken());
}
