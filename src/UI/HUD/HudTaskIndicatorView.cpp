/*
 * Gives the views of the HUD badge their fades, progress label and icon flight. A view that counts
 * a gain raises _progressText, holds the new part back with SetDeltaProgress and calls
 * TryAnimDropProgress; its callback then calls ShowLandedGain, which releases the gain and
 * rewrites the label. Init supplies the indicator, which owns the flight's start point and the
 * shared label. Tweens and callbacks hold handles and test them at each step, since the objects
 * can be destroyed while an animation runs.
 */
#include "UI/HUD/HudTaskIndicatorView.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudTaskIndicator.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::Tween ViewFadeImage(const engine::Handle<engine::Image>& image, float alpha, float duration)
{
    return engine::Tween::To([image] { return image ? image->GetColor().a : 0.0f; },
        [image](float value) {
            if (image) {
                // The colour is read again at each step, so a tint set during the fade is kept and
                // only the alpha changes.
                engine::Color color = image->GetColor();
                color.a = value;
                image->SetColor(color);
            }
        },
        alpha, duration);
}

void ViewGroupAlpha(const engine::Handle<engine::CanvasGroup>& group, float alpha)
{
    if (group) {
        group->SetAlpha(alpha);
    }
}

void ViewImageAlpha(const engine::Handle<engine::Image>& image, float alpha)
{
    if (image) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace

engine::Tween HudTaskIndicatorView::FadeTo(const engine::Handle<engine::CanvasGroup>& group, float alpha, float duration)
{
    return engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
        [group](float value) {
            if (group) {
                group->SetAlpha(value);
            }
        },
        alpha, duration);
}

std::string HudTaskIndicatorView::ProgressText() const
{
    // With _progressText 5, a gain of 2 still in flight and _maxProgress 10 this gives "3/10";
    // once the gain is cleared it gives "5/10".
    return std::to_string(_progressText - _deltaProgress) + "/" + std::to_string(_maxProgress);
}

void HudTaskIndicatorView::Init(HudTaskIndicator& indicator)
{
    _indicator = &indicator;
    // A pending promise is kept because an icon may already be waiting on it; replacing it would
    // leave that callback attached to a promise nobody resolves.
    if (!ScalePromise.IsPending()) {
        ScalePromise = engine::Promise<void>();
    }
}

void HudTaskIndicatorView::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

float HudTaskIndicatorView::InheritedAlpha() const
{
    if (!GetGameObject().ActiveInHierarchy()) {
        return 0;
    }
    float alpha = 1;
    // Alphas multiply up the parents: two groups at 0.5 give 0.25, and a single group at 0 makes
    // the whole result 0.
    for (const engine::GameObject* node = &GetGameObject(); node != nullptr; node = node->Parent()) {
        if (const auto* group = node->GetComponent<engine::CanvasGroup>()) {
            alpha *= group->Alpha();
        }
    }
    return alpha;
}

engine::Promise<void> HudTaskIndicatorView::AnimateHide()
{
    SetVisible(true);
    ViewGroupAlpha(TaskImageCanvas, 1);
    ViewImageAlpha(typeIcon, 1);
    engine::Promise<void> hidden;
    engine::Handle<HudTaskIndicatorView> self(this);
    engine::Sequence::Create()
        .Insert(0, FadeTo(TaskImageCanvas, 0, FADE_DURATION))
        .Insert(0, ViewFadeImage(typeIcon, 0, FADE_DURATION))
        .AppendCallback([self, hidden]() mutable {
            // Full alpha is restored in the same callback that deactivates the view, so a later
            // plain SetVisible(true) shows it opaque.
            if (self) {
                ViewGroupAlpha(self->TaskImageCanvas, 1);
                ViewImageAlpha(self->typeIcon, 1);
                self->SetVisible(false);
            }
            // Resolved outside the check, so a waiter continues even if the view's handle is empty
            // by now.
            hidden.Resolve();
        })
        .SetLink(LifeToken())
        .Play();
    return hidden;
}

engine::Promise<void> HudTaskIndicatorView::AnimateShow()
{
    SetVisible(true);
    // Both parts start from 0 whatever an interrupted fade left behind, and the callback below
    // sets them to exactly 1.
    ViewGroupAlpha(TaskImageCanvas, 0);
    ViewImageAlpha(typeIcon, 0);
    engine::Promise<void> shown;
    engine::Handle<HudTaskIndicatorView> self(this);
    engine::Sequence::Create()
        .Insert(0, FadeTo(TaskImageCanvas, 1, FADE_DURATION))
        .Insert(0, ViewFadeImage(typeIcon, 1, FADE_DURATION))
        .AppendCallback([self, shown]() mutable {
            if (self) {
                ViewGroupAlpha(self->TaskImageCanvas, 1);
                ViewImageAlpha(self->typeIcon, 1);
            }
            shown.Resolve();
        })
        .SetLink(LifeToken())
        .Play();
    return shown;
}

void HudTaskIndicatorView::TryAnimDropProgress(std::function<void()> afterCallback)
{
    const WindowsController* windows = Game::Windows();
    engine::GameObject* layer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    // The null test of _indicator has to come first, as the later terms read through it. An open
    // window or a zero alpha anywhere above the view also skips the flight.
    const bool unseen = _indicator == nullptr || !_indicator->GetGameObject().ActiveInHierarchy()
        || (windows != nullptr && windows->OpenedWindowsCount() > 0) || InheritedAlpha() <= 0
        || !_indicator->spawnPoint || !TaskImageCanvas || layer == nullptr;
    if (unseen) {
        // Here the callback runs before this method returns, so callers must expect their state to
        // have changed after the call.
        afterCallback();
        return;
    }
    engine::Image& flying = IconPlacer::SpawnIcon(taskImage.Get(), layer);
    flying.GetGameObject().SetName("taskFlight");
    auto& flyingGroup = flying.GetGameObject().AddComponent<engine::CanvasGroup>();
    flyingGroup.SetAlpha(0);
    engine::Transform& transform = flying.GetTransform();
    transform.SetPosition(_indicator->spawnPoint->Position());
    engine::Handle<engine::Transform> moving(&transform);
    engine::Handle<engine::GameObject> copy(&flying.GetGameObject());
    // The target is read once at the start; the copy does not follow the badge if it moves during
    // the flight.
    const engine::Vector3 target = TaskImageCanvas->GetTransform().Position();
    auto move = engine::Tween::To([moving] { return moving ? moving->Position() : engine::Vector3{}; },
        [moving](engine::Vector3 position) {
            if (moving) {
                moving->SetPosition(position);
            }
        },
        target, FLIGHT_DURATION);
    // Both tweens start at 0: the copy reaches alpha 0.7 after 0.3 s and goes on moving until 1 s,
    // when the callback destroys it and reports the landing.
    engine::Sequence::Create()
        .Insert(0, FadeTo(&flyingGroup, FLIGHT_ALPHA, FLIGHT_FADE_DURATION))
        .Insert(0, move)
        .AppendCallback([copy, afterCallback = std::move(afterCallback)] {
            if (copy) {
                engine::Object::Destroy(copy.Get());
            }
            afterCallback();
        })
        .SetLink(copy->LifeToken())
        .Play();
}

void HudTaskIndicatorView::ShowLandedGain()
{
    // Cleared before the label is written, because ProgressText subtracts the gain. It is cleared
    // for a view that is not on display too, so its next label is right.
    ClearDeltaProgress();
    // The label belongs to the indicator and is shared by the views, so only the current one may
    // write to it.
    if (_indicator == nullptr || _indicator->CurrentView.Get() != this) {
        return;
    }
    if (taskImageButton) {
        taskImageButton->OnSelectAnimation().Done();
    }
    if (_indicator->countText) {
        _indicator->countText->SetText(ProgressText());
    }
}
