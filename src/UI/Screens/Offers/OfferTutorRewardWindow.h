#pragma once
// The tutorial reward's window: the offer's title, text, picture and reward
// with one take button. Any closing while the offer runs takes the reward
// (through the received-items window when an advert can be offered); a close
// by the countdown takes nothing. After the take the input rests for half a
// second before the offer leads the player to the shop.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class UserOfferTutorReward;
class WindowsController;

class OfferTutorRewardWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr std::string_view LOCK_KEY = "TutorRewardWindow";
    static constexpr float LOCK_TIME = 0.5f;

    engine::Handle<engine::Text> textTitle;
    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Image> imgBack;
    engine::Handle<engine::GameObject> _itemsPanel;
    std::optional<engine::Template> _itemTemplate;
    engine::Handle<ButtonText> btn;

    static OfferTutorRewardWindow* Of(std::shared_ptr<UserOfferTutorReward> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);
    static OfferTutorRewardWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferTutorReward> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferTutorReward> offer);
    void OnTimer();
    // Claims the reward; the chain after it releases LOCK_KEY whatever happens.
    void TakeReward();
    void Close() override;
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void DrawReward();

    std::shared_ptr<UserOfferTutorReward> _userOffer;
    engine::Disposable _timer;
};
