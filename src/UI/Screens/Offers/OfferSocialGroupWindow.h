#pragma once
// The social group offer's window: the offer's text, both networks' gift
// pictures, the reward and the countdown, with one button per network the
// server has a group for. A button tells the server where the player went and
// closes the window; once the server answers, the group's page opens and the
// offer shows its reward.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class ItemCountView;
class UserOfferSocialGroup;
class WindowsController;

class OfferSocialGroupWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* OK = "ok";
    static constexpr const char* VK = "vk";
    // The colour kind of the networks' logo tiles.
    static constexpr const char* NETWORK_KIND = "network";

    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Text> textTimer;
    engine::Handle<engine::Image> imgBack;
    engine::Handle<engine::Image> imgGiftOk;
    engine::Handle<engine::Image> imgGiftVk;
    engine::Handle<ButtonTextIcon> _btnOk;
    engine::Handle<ButtonTextIcon> _btnVk;
    engine::Handle<ItemCountView> _itemTemplate;

    static OfferSocialGroupWindow* Of(std::shared_ptr<UserOfferSocialGroup> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);
    static OfferSocialGroupWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferSocialGroup> offer,
        const std::optional<ServerLogsParams::Map>& addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferSocialGroup> offer);
    void OnTimer();
    void OnSnGroupBtnClick(const std::string& code);
    // The group page of the network in the system browser; the window need not be open.
    static void OpenLink(const std::string& code);
    UserOffer* Offer() const override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void DrawButtons();
    void DrawReward();
    // A network's gift without its art: a tile in its button's colour named
    // "<network> gift", so that it pairs with its button and reads as no OK button.
    engine::Sprite GiftStandIn(const char* code) const;

    std::shared_ptr<UserOfferSocialGroup> _userOffer;
    engine::Disposable _timer;
    std::map<std::string, engine::Handle<ButtonTextIcon>> _socialBtns;
};
