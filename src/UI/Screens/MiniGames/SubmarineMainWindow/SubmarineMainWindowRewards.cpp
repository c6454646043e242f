/*
 * Fills the rewards tab from the current room and the global submarine event, and refreshes it as
 * they change. Init draws the fixed parts and then subscribes; the tick and the two update calls
 * later renew only the time, the score with its track, and the premium panels. Whether premium is
 * bought is read from the room's thresholds each time and not stored here. The room, the event and
 * the views are checked for null before use.
 */
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewards.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowRewardsScrollController.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void RewardsShow(const engine::Handle<engine::GameObject>& view, bool shown)
{
    if (engine::GameObject* live = view.Get()) {
        live->SetActive(shown);
    }
}

} // namespace

void SubmarineMainWindowRewards::Init(SubmarineMainWindow& window)
{
    _window = &window;
    // Must come before Draw, which adds the button's click to the same list: clearing later would
    // drop that click, and not clearing would open the premium window twice per click after a
    // second Init.
    _subscriptions.Clear();
    Draw();
    SetPremium();
    OnUpdated();
    // Only the track reacts to the purchase here; the panels swap when the next player or global
    // update runs SetPremium.
    _subscriptions.Add(GlobalMiniGames::MiniGamePassPremiumBought.Subscribe([this](UserOfferMiniGame*) {
        if (SubmarineMainWindowRewardsScrollController* track = scrollController.Get()) {
            track->OnPremiumBuy();
        }
    }));
}

void SubmarineMainWindowRewards::Draw()
{
    OnTimer();
    if (engine::Text* text = buyPremiumText.Get()) {
        text->SetText(Utils::Localize("submarine_buy_pass_desc"));
    }
    if (ButtonText* button = buyPremiumButton.Get()) {
        button->SetText(Utils::Localize("activate"));
        _subscriptions.Add(
            button->onClick().Subscribe([](const engine::Unit&) { SubmarineEventController::ShowPremiumWindow(); }));
    }
    if (const auto event = GlobalMiniGames::GlobalSubmarine(); event != nullptr && premiumIcon) {
        event->GetPremiumIcon(premiumIcon.Get(), nullptr).Done();
    }
    if (engine::Text* text = boughPremiumText.Get()) {
        text->SetText(Utils::Localize("pass_activated"));
    }
    if (SubmarineMainWindowRewardsScrollController* track = scrollController.Get()) {
        track->Init(SubmarineEventController::Current());
    }
}

void SubmarineMainWindowRewards::SetPremium()
{
    const auto room = SubmarineEventController::Current();
    // No room or no thresholds counts as not bought, so the buy panel shows and the other three
    // views hide.
    const bool bought = room != nullptr && room->Thresholds != nullptr && room->Thresholds->IsPremiumBought;
    RewardsShow(boughPremiumPanel, bought);
    RewardsShow(premiumBack, bought);
    RewardsShow(premiumFrame, bought);
    RewardsShow(buyPremiumPanel, !bought);
}

void SubmarineMainWindowRewards::OnUpdated()
{
    if (engine::Text* text = scoreText.Get()) {
        const auto room = SubmarineEventController::Current();
        text->SetText(std::to_string(room != nullptr ? room->Score() : 0));
    }
    SetPremium();
    SubmarineMainWindowRewardsScrollController* track = scrollController.Get();
    // A hidden tab still gets its number and panels, but the track's score update is not started.
    if (track != nullptr && IsActiveAndEnabled()) {
        track->OnScoreUpdate().Done();
    }
}

void SubmarineMainWindowRewards::OnGlobalUpdated() { SetPremium(); }

void SubmarineMainWindowRewards::OnTimer()
{
    engine::Text* text = timerText.Get();
    const auto event = GlobalMiniGames::GlobalSubmarine();
    if (text != nullptr && event != nullptr && event->Offer != nullptr) {
        text->SetText(event->Offer->TimeLeftString());
    }
}

void SubmarineMainWindowRewards::OnDestroy() { _subscriptions.Clear(); }
