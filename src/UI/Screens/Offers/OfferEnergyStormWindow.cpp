/*
 * Shows a timed notice about reduced energy costs and leads the player to the story map. Of opens
 * the window through the windows controller and passes the offer to Init, which fills the views
 * OnAwake has found and starts a one-second timer. Each tick hands the window, the offer and the
 * timer to a shared helper. The timer's callback uses the window, so OnDestroy disposes of it.
 */
#include "UI/Screens/Offers/OfferEnergyStormWindow.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/Story/StoryController.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferEnergyStorm.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>

OfferEnergyStormWindow* OfferEnergyStormWindow::Of(
    std::shared_ptr<UserOfferEnergyStorm> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // Returns null when there is no windows controller, so callers must check the result.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferEnergyStormWindow* OfferEnergyStormWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferEnergyStorm> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The offer is moved out of the parameter by reference, which requires the callback to run
    // before ScreenChange returns.
    return windows.ScreenChange<OfferEnergyStormWindow>(
        false, [&offer](OfferEnergyStormWindow& window) { window.Init(std::move(offer)); }, true, addLogParams);
}

void OfferEnergyStormWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    _titleText = TrainLayout::Text(root, "titleText");
    _descText = TrainLayout::Text(root, "descText");
    _backImage = TrainLayout::Image(root, "backImage");
    _timerText = TrainLayout::Text(root, "timerText");
    _oldEnergyText = TrainLayout::Text(root, "oldEnergyText");
    _newEnergyText = TrainLayout::Text(root, "newEnergyText");
    _energyDiscountText = TrainLayout::Text(root, "energyDiscountText");
    _energyDiscountShadowText = TrainLayout::Text(root, "energyDiscountShadowText");
    _goButton = TrainLayout::TextButton(root, "goButton");
}

void OfferEnergyStormWindow::Init(std::shared_ptr<UserOfferEnergyStorm> offer)
{
    _offer = std::move(offer);
    // Without an offer the window closes itself before any text is set or the timer starts.
    if (_offer == nullptr) {
        Close();
        return;
    }
    if (_backImage) {
        // The background arrives asynchronously, and a failed load is ignored, leaving the image
        // as it was.
        IconPlacer::LoadFromAssets(_backImage.Get(), _offer->GetFilePath("background"))
            .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
    OfferViews::SetText(_titleText.Get(), _offer->Title());
    OfferViews::SetText(_descText.Get(), _offer->Desc());
    OfferViews::SetText(_oldEnergyText.Get(), std::to_string(_offer->OldEnergy));
    OfferViews::SetText(_newEnergyText.Get(), std::to_string(_offer->NewEnergy()));
    OfferViews::SetText(_energyDiscountText.Get(), _offer->PercentText);
    // The shadow is a second text view behind the same percentage, so both must be given the same
    // string.
    OfferViews::SetText(_energyDiscountShadowText.Get(), _offer->PercentText);
    if (ButtonText* go = _goButton.Get()) {
        go->SetText(Game::Localize("go_to"));
        // Earlier listeners are removed first, so running Init again doesn't make one click call
        // OnGoClick twice.
        go->RemoveAllClickListeners();
        go->onClick().Subscribe([this](engine::Unit) { OnGoClick(); });
    }
    // A timer from an earlier Init is stopped before the new one replaces it.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Fills the countdown at once instead of leaving it blank until the first tick.
    OnTimer();
}

UserOffer* OfferEnergyStormWindow::Offer() const { return _offer.get(); }

void OfferEnergyStormWindow::OnTimer()
{
    if (_offer != nullptr) {
        // The timer goes along by reference, so the helper works on the window's own subscription
        // and not on a copy.
        OfferViews::TickTimeLeft(*this, *_offer, _timerText.Get(), _timer);
    }
}

void OfferEnergyStormWindow::OnGoClick()
{
    // The window closes before the map changes, and it does so even when the player is already on
    // the story map and nothing else happens.
    Close();
    const MapBase* map = Game::Map();
    if (map != nullptr && !map->IsStory()) {
        StoryController::ShowMap(nullptr, false);
    }
}

void OfferEnergyStormWindow::OnDestroy()
{
    AbstractWindow::OnDestroy();
    // The tick callback captures this, so it must not outlive the window.
    _timer.Dispose();
}
