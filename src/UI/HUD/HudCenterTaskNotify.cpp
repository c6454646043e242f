/*
 * Runs the notice strip through one sequence at a time. Show stores a race task or an order, and
 * the matching draw method fills the texts and icon if the item qualifies. SetVisible then plays
 * the opening, whose last step calls Hide for the wait and the fade. A tap cuts in at any point
 * and goes straight to the fade.
 */
#include "UI/HUD/HudCenterTaskNotify.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/EstateOrders/UserEstateOrder.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

UserSettings* NoticeSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

void HudCenterTaskNotify::Awake()
{
    GetGameObject().SetActive(false);
    SetAlpha(0);
    if (auto* button = GetGameObject().GetComponent<BasicButton>()) {
        _clickSub = button->onClick().Subscribe([this](engine::Unit) { OnHideClick(); });
    }
}

void HudCenterTaskNotify::OnDestroy()
{
    _clickSub.Dispose();
    _tween.Kill();
}

// The task is stored even when it is still running and nothing is drawn, so DrawByRacing can be
// called again later for the same task.
void HudCenterTaskNotify::Show(std::shared_ptr<ActiveRacingTask> task)
{
    _task = std::move(task);
    DrawByRacing();
}

void HudCenterTaskNotify::Show(std::shared_ptr<UserEstateOrder> order)
{
    _order = std::move(order);
    DrawByOrder();
}

void HudCenterTaskNotify::DrawByRacing()
{
    if (_task == nullptr || _task->IsNormal()) {
        return;
    }
    std::string sentence;
    if (_task->IsComplete()) {
        sentence = Game::Localize("racing_notifi_complete", {_task->GetNomenclature()});
    } else if (_task->State() < 0) {
        sentence = Game::Localize("racing_notifi_filed", {_task->GetNomenclature()});
    }
    if (count) {
        // Award and bonus appear as one sum: 100 and 20 read as "120".
        count->SetText(std::to_string(_task->Award + _task->GetBonus()));
    }
    if (desc) {
        desc->SetText(sentence);
    }
    if (icon) {
        _task->GetIcon(*icon);
    }
    SetVisible();
}

void HudCenterTaskNotify::DrawByOrder()
{
    if (_order == nullptr || !_order->CanEnd()) {
        return;
    }
    if (count) {
        count->SetText(std::to_string(_order->ScoreReward()));
    }
    if (desc) {
        std::string name = _order->Name();
        // Line breaks become spaces to keep the name on one line; the order's own name is
        // untouched, since this is a local copy.
        std::replace(name.begin(), name.end(), '\n', ' ');
        desc->SetText(name);
    }
    if (icon) {
        _order->GetIcon(*icon);
    }
    SetVisible();
}

// The strip is masked from both sides by half its width and opens to its full width.
void HudCenterTaskNotify::SetVisible()
{
    // The order matters: the object is activated at zero alpha, laid out with its new texts, and
    // only then measured, so the mask starts from the current width and the player doesn't see the
    // strip unmasked.
    GetGameObject().SetActive(true);
    SetAlpha(0);
    auto& rect = engine::RectTransform::Ensure(GetGameObject());
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // With a width of 400 the insets start at 200 a side, leaving nothing visible; at 50 a side
    // the middle 300 show, and at 0 the whole strip.
    _openValue = rect.LocalRect().width / 2;
    SetMaskInsets(_openValue);
    SetAlpha(1);
    auto opening = engine::Tween::To([this] { return _openValue; },
        [this](float value) {
            _openValue = value;
            SetMaskInsets(value);
        },
        0.0f, OPEN_DURATION);
    _tween = engine::Sequence::Create()
                 .Append(opening)
                 .AppendCallback([this] { Hide(HOLD_SECONDS); })
                 .SetLink(LifeToken())
                 .Play();
}

void HudCenterTaskNotify::Hide(int time)
{
    // The stored ids are cleared as the wait begins, not when the strip is gone, so a notice
    // counts as seen once it has fully opened or been tapped. The nearest-task id is cleared only
    // for a task with a negative state.
    if (UserSettings* settings = NoticeSettings()) {
        if (_task != nullptr && _task->State() < 0) {
            settings->SetNearestNotifyTaskId(0);
        }
        settings->SetLastTaskId(0);
    }
    auto fade = engine::Tween::To([this] { return canvasGroup ? canvasGroup->Alpha() : 0.0f; },
        [this](float alpha) { SetAlpha(alpha); }, 0.0f, FADE_DURATION);
    // Unlike the opening, the wait and fade ignore the game's time scale. The object is switched
    // off after the fade, and SetVisible switches it on again for the next notice.
    _tween = engine::Sequence::Create()
                 .AppendInterval(static_cast<float>(time))
                 .Append(fade)
                 .AppendCallback([this] { GetGameObject().SetActive(false); })
                 .SetUnscaled()
                 .SetLink(LifeToken())
                 .Play();
}

void HudCenterTaskNotify::OnHideClick()
{
    // Stops the opening or the wait first; an opening left running would reach its callback and
    // start the three-second hold after the tap.
    _tween.Kill();
    Hide(0);
}

void HudCenterTaskNotify::SetMaskInsets(float value)
{
    if (mask) {
        mask->SetPadding(engine::RectOffset{value, value, 0, 0});
    }
}

void HudCenterTaskNotify::SetAlpha(float alpha)
{
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}
