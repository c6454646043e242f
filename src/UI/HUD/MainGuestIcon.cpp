/*
 * Follows the party while the icon is enabled: OnEnable fetches it, subscribes and starts the
 * clock, and OnDisable drops the subscriptions. Party events and the clock lead to UpdateVisual,
 * which chooses the parts to show, and UpdateProgress, which moves the star slider. The slider's
 * own value doubles as the record of the stars last shown, which is how the clock notices a count
 * that changed without an event. Both updates do nothing while Party is null.
 */
#include "UI/HUD/MainGuestIcon.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Guests/PartyMainGuestWindow.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// Together with the template below, this lets ShowWhen take handles to game objects and to
// components alike; an absent part gives null and is skipped.
engine::GameObject* NodeOf(engine::GameObject* node) { return node; }

template <class C>
engine::GameObject* NodeOf(C* component)
{
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

template <class C>
void ShowWhen(const engine::Handle<C>& shown, bool visible)
{
    if (engine::GameObject* node = NodeOf(shown.Get())) {
        node->SetActive(visible);
    }
}

} // namespace

void MainGuestIcon::OnEnable()
{
    // Fetched anew on each enable. Without a party nothing gets subscribed, so the icon stays idle
    // until it is enabled again.
    Party = OffersController::GetStoryOfferParty();
    if (Party == nullptr) {
        return;
    }
    if (button) {
        button->RemoveAllClickListeners();
        _clicks = button->onClick().Subscribe([](const engine::Unit&) { PartyMainGuestWindow::Of(); });
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(
            this, [this](const PartyEvents::TaskCompleted&) { OnPartyChanged(); }));
        EventController::AddListener(EventController::EventDelegate<PartyEvents::StageChanged>(
            this, [this](const PartyEvents::StageChanged&) { OnPartyChanged(); }));
        _listening = true;
    }
    Timer = engine::FrameStreams::Interval(TIMER_PERIOD, [this] { OnTimer(); });
    UpdateVisual();
    engine::Handle<MainGuestIcon> self(this);
    // The first fill happens a frame later and is forced, so the slider jumps to the current stars
    // instead of gliding there. The handle covers an icon destroyed in between.
    Utils::NextFrame().Then([self] {
        if (self) {
            self->UpdateProgress(true);
        }
    });
}

void MainGuestIcon::OnDisable() { StopListening(); }

void MainGuestIcon::StopListening()
{
    if (_listening && EventController::Instance() != nullptr) {
        // Two lambdas cannot be compared, so the removal names only the owner and the event type
        // and passes no callback.
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::TaskCompleted>(this, nullptr));
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::StageChanged>(this, nullptr));
    }
    _listening = false;
    _clicks.Dispose();
    Timer.Dispose();
}

void MainGuestIcon::OnPartyChanged()
{
    UpdateVisual();
    UpdateProgress(false);
}

IconTextView* MainGuestIcon::ActiveTimer() const
{
    const PartyProgress* progress = Party != nullptr ? Party->Progress.get() : nullptr;
    if (progress != nullptr && progress->IsStageMainGuest()) {
        return TimerStage1.Get();
    }
    if (progress != nullptr && progress->IsStageCoolDown()) {
        return TimerStage2.Get();
    }
    return TimerStage0.Get();
}

bool MainGuestIcon::IsEndless() const
{
    const auto guest = Party != nullptr ? Party->MainGuest() : nullptr;
    // A missing guest counts as endless just as a time of 0 does, but only in the main guest's
    // stage.
    return Party != nullptr && Party->Progress->IsStageMainGuest() && (guest == nullptr || guest->MainGuestTime == 0);
}

void MainGuestIcon::UpdateVisual()
{
    if (Party == nullptr) {
        return;
    }
    const PartyProgress& progress = *Party->Progress;
    const auto guest = Party->MainGuest();
    // In the main guest's stage a positive time shows TimerStage1, while 0 or no guest shows
    // TimerInfinity, so the two are not seen together.
    const bool timed = guest != nullptr && guest->MainGuestTime > 0;
    ShowWhen(slider, progress.IsStageStarsCollect());
    // With no stars held, or none being taken away, there is no loss to count down to, so the
    // timer stays hidden during collecting.
    ShowWhen(TimerStage0, progress.IsStageStarsCollect() && progress.StarsCount() > 0 && progress.RemoveStarsCount > 0);
    ShowWhen(TimerStage1, progress.IsStageMainGuest() && timed);
    ShowWhen(TimerStage2, progress.IsStageCoolDown());
    ShowWhen(TimerInfinity, IsEndless());
    ShowWhen(regressIndicator, progress.RemoveStarsCount > 0);
    if (guestIcon && guest != nullptr) {
        PartyMainGuestWindow::LoadPicture(guestIcon.Get(), *guest, guest->Icon()).Done();
    }
}

void MainGuestIcon::OnTimer()
{
    if (Party == nullptr) {
        return;
    }
    // An endless stay has no remaining time to write.
    if (!IsEndless()) {
        if (IconTextView* timer = ActiveTimer()) {
            timer->SetText(TextFormatting::GetNumericTime(Party->Progress->Timer(), false, true));
        }
    }
    // The slider value is cut to a whole number before comparing. A slider at 12 with 11 stars
    // left differs and starts a refresh; once it has glided down to 11.4 it reads as 11 and is
    // left alone.
    if (Party->Progress->IsStageStarsCollect() && slider
        && Party->Progress->StarsCount() != static_cast<int>(slider->Value())) {
        UpdateVisual();
        UpdateProgress(false);
    }
}

void MainGuestIcon::UpdateProgress(bool force)
{
    if (Party == nullptr) {
        return;
    }
    const PartyProgress& progress = *Party->Progress;
    if (starsText) {
        starsText->SetText(std::to_string(progress.StarsCount()) + "/" + std::to_string(progress.NeedStars));
        // The new text may be wider or narrower, so the parent is laid out at once rather than
        // showing the old spacing.
        if (auto* parent = dynamic_cast<engine::RectTransform*>(starsText->GetTransform().Parent())) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
        }
    }
    engine::Slider* bar = slider.Get();
    if (bar == nullptr) {
        return;
    }
    // The maximum comes first, so that the stars set below are measured against the current goal.
    bar->SetMaxValue(static_cast<float>(progress.NeedStars));
    const auto stars = static_cast<float>(progress.StarsCount());
    if (force) {
        bar->SetValue(stars);
        return;
    }
    // The tween keeps a handle, not the pointer: if the slider goes away, the getter gives 0 and
    // the setter does nothing.
    engine::Handle<engine::Slider> target(bar);
    engine::Tween::To([target] { return target ? target->Value() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetValue(value);
            }
        },
        stars, PROGRESS_DURATION)
        .SetEase(engine::Ease::InOutCubic)
        .SetLink(LifeToken());
}
