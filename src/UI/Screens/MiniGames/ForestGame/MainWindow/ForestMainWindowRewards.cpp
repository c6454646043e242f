/*
 * Fills the rewards tab from the current forest room and the global forest event, and passes score
 * and purchase changes on to the pass track. Init draws the fixed texts and the track, then runs
 * CheckPremium and OnUpdated; later updates repeat only those two. Missing layout handles, room or
 * event are tolerated, each leaving out or zeroing its own part.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewards.h"

#include "Core/Controllers/ForestEventController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowRewardsScrollController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

void ForestMainWindowRewards::Init(ForestMainWindow& window)
{
    _window = &window;
    // Must come before Draw, which adds the buy button's click handler to the same composite.
    // Clearing also keeps a repeated Init from opening the premium window twice on one click.
    _listeners.Clear();
    Draw();
    CheckPremium();
    OnUpdated();
    _listeners.Add(GlobalMiniGames::MiniGamePassPremiumBought.Subscribe([this](UserOfferMiniGame*) {
        if (ForestMainWindowRewardsScrollController* track = scrollController.Get()) {
            track->OnPremiumBuy();
        }
    }));
}

void ForestMainWindowRewards::Draw()
{
    DrawClock();
    const std::string gameType = ForestEventController::EVENT_NAME();
    if (engine::Text* text = buyPremiumText.Get()) {
        text->SetText(Utils::Localize(gameType + "_buy_pass_desc"));
    }
    if (ButtonText* button = buyPremiumButton.Get()) {
        button->SetText(Utils::Localize("activate"));
        _listeners.Add(button->onClick().Subscribe([](const engine::Unit&) { ForestEventController::ShowPremiumWindow(); }));
    }
    if (const auto event = GlobalMiniGames::GlobalForest(); event != nullptr && premiumIcon) {
        event->GetPremiumIcon(premiumIcon.Get(), nullptr).Done();
    }
    if (engine::Text* text = boughPremiumText.Get()) {
        text->SetText(Utils::Localize("pass_activated"));
    }
    if (ForestMainWindowRewardsScrollController* track = scrollController.Get()) {
        track->Init(ForestEventController::Current());
    }
}

void ForestMainWindowRewards::CheckPremium()
{
    const auto room = ForestEventController::Current();
    // A missing room or threshold set counts as not bought, so the buy panel is shown.
    const bool bought = room != nullptr && room->Thresholds != nullptr && room->Thresholds->IsPremiumBought;
    if (engine::GameObject* panel = boughPremiumPanel.Get()) {
        panel->SetActive(bought);
    }
    if (engine::GameObject* panel = buyPremiumPanel.Get()) {
        panel->SetActive(!bought);
    }
    if (bought && _window != nullptr) {
        _window->SetPremiumColor();
    }
}

void ForestMainWindowRewards::OnUpdated()
{
    if (engine::Text* text = scoreText.Get()) {
        const auto room = ForestEventController::Current();
        text->SetText(std::to_string(room != nullptr ? room->Score() : 0));
    }
    CheckPremium();
    ForestMainWindowRewardsScrollController* track = scrollController.Get();
    // The score text and panels above are refreshed even while the tab is hidden, but the track's
    // update is started only on an active component.
    if (track != nullptr && IsActiveAndEnabled()) {
        track->OnScoreUpdate().Done();
    }
}

void ForestMainWindowRewards::OnGlobalUpdated()
{
    OnUpdated();
    CheckPremium();
}

// Runs once from Draw, so the time is there before the first tick, and then from OnTimer. Without
// an event or offer the old text stays.
void ForestMainWindowRewards::DrawClock()
{
    engine::Text* text = timerText.Get();
    const auto event = GlobalMiniGames::GlobalForest();
    if (text != nullptr && event != nullptr && event->Offer != nullptr) {
        text->SetText(event->Offer->TimeLeftString());
    }
}
