#pragma once
// The energy storm's notice: energy costs are lowered by a percentage for a
// while; it shows an example cost before and after, the countdown, and a
// button that leads to the story map.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
} // namespace engine

class ButtonText;
class UserOfferEnergyStorm;
class WindowsController;

class OfferEnergyStormWindow : public AbstractWindow, public IOfferWindow {
public:
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Text> _timerText;
    engine::Handle<engine::Text> _oldEnergyText;
    engine::Handle<engine::Text> _newEnergyText;
    engine::Handle<engine::Text> _energyDiscountText;
    engine::Handle<engine::Text> _energyDiscountShadowText;
    engine::Handle<ButtonText> _goButton;

    static OfferEnergyStormWindow* Of(
        std::shared_ptr<UserOfferEnergyStorm> offer, const std::optional<ServerLogsParams::Map>& addLogParams);
    static OfferEnergyStormWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferEnergyStorm> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams);

    void Init(std::shared_ptr<UserOfferEnergyStorm> offer);
    UserOffer* Offer() const override;
    void OnTimer();
    // Closes, then opens the story map unless it is on screen or no map is loaded.
    void OnGoClick();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<UserOfferEnergyStorm> _offer;
    engine::Disposable _timer;
    engine::CompositeDisposable _clicks;
};
