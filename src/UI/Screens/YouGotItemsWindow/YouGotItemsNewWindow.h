#pragma once
// The newer reward pop-up: what the player gets, and an advert partner's extra
// reward offered for a watched advert. The items the advert raises stand in a
// badged row of their own; declining the offered advert is reported to the
// server. The window and its caller each keep their own lists: neither the
// caller's counts nor the partner's reward change when the window opens or
// merges the advert reward.

#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class UserOffer;
class UserPartnersPoint;
class WindowsController;
class YouGotItemsNewWindowScrollContainer;

class YouGotItemsNewWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr int TYPE_GOT = 0;
    static constexpr int TYPE_PAY = 1;
    static constexpr int TYPE_REWARD = 2;
    static constexpr int TYPE_FAKE_REWARD = 3;

    using RewardFunction = std::function<engine::Promise<void>()>;
    // Claims the reward with the watched advert's record; the server adds the partner's reward.
    using AfterShowAdFunction =
        std::function<engine::Promise<void>(const AdOptions&, const std::shared_ptr<UserPartnersPoint>&)>;

    // True once a shown window has closed; false when none was shown. `offer`
    // is the offer whose reward this is, so the server's window queue knows the window.
    static engine::Promise<bool> Of(std::vector<ItemCount> itemCounts, int type, RewardFunction getRewardFunction,
        AfterShowAdFunction afterShowAdFunction, std::optional<CustomAdReward> customAdReward, bool minimizeTop,
        bool dropOnClose, bool showOnlyWithAd, std::shared_ptr<UserOffer> offer = nullptr);
    static engine::Promise<bool> Of(WindowsController& windows, std::vector<ItemCount> itemCounts, int type,
        RewardFunction getRewardFunction, AfterShowAdFunction afterShowAdFunction,
        std::optional<CustomAdReward> customAdReward, bool minimizeTop, bool dropOnClose, bool showOnlyWithAd,
        std::shared_ptr<UserOffer> offer = nullptr);
    static engine::Promise<bool> Of(std::vector<ItemCount> itemCounts, int type, RewardFunction getRewardFunction,
        AfterShowAdFunction afterShowAdFunction, int advertId, bool minimizeTop, bool dropOnClose, bool showOnlyWithAd,
        std::shared_ptr<UserOffer> offer = nullptr);
    static engine::Promise<bool> OfReward(std::vector<ItemCount> itemCounts, RewardFunction getRewardFunction,
        AfterShowAdFunction afterShowAdFunction, int advertId, bool minimizeTop, bool dropOnClose, bool showOnlyWithAd,
        std::shared_ptr<UserOffer> offer = nullptr);
    static engine::Promise<bool> OfCustomAdReward(std::vector<ItemCount> itemCounts, RewardFunction getRewardFunction,
        AfterShowAdFunction afterShowAdFunction, CustomAdReward customAdReward, bool minimizeTop, bool dropOnClose,
        bool showOnlyWithAd, std::shared_ptr<UserOffer> offer = nullptr);

    // The closing flight, also used without a window.
    static void DropItems(int type, const std::vector<ItemCount>& list);

    engine::Promise<void> Init(const std::vector<ItemCount>& itemCounts, int type, RewardFunction getRewardFunction,
        AfterShowAdFunction afterShowAdFunction, const std::optional<CustomAdReward>& customAdReward,
        bool dropOnClose, std::shared_ptr<UserOffer> offer = nullptr);
    bool HaveAd() const;
    void ShowAdBtnClick();
    void Close() override;

    const std::vector<ItemCount>& ItemCounts() const { return _itemCounts; }
    UserOffer* Offer() const override { return _offer.get(); }

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Text> txtBottom;
    engine::Handle<ButtonTextIcon> adBtn;
    engine::Handle<ButtonText> getRwdBtn;
    std::optional<engine::Template> itemPf;
    std::optional<engine::Template> adItemPf;
    engine::Handle<engine::GameObject> shine;
    engine::Handle<YouGotItemsNewWindowScrollContainer> normalScrollContainer;
    engine::Handle<YouGotItemsNewWindowScrollContainer> adScrollContainer;
    float frameAnimTime = 0.6f;
    float frameAppearTime = 0.2f;
    std::string inAnim = "in";
    std::string idleAnim = "idle";

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void SplitRows();
    void ShowSingleRow(YouGotItemsNewWindowScrollContainer& row);
    void UpdateButtons();
    void OnAdClose(const GameEvents::UserAdsWatchStatusUpdate& event);
    engine::Promise<void> AnimAdRewards();
    void RealClose();

    std::shared_ptr<UserOffer> _offer;
    std::vector<ItemCount> _itemCounts;
    std::optional<std::vector<ItemCount>> _advertItemCounts;
    std::shared_ptr<UserPartnersPoint> _userPartnersPoint;
    int _advertId = -1;
    RewardFunction _getRewardFunction;
    AfterShowAdFunction _afterShowAdFunction;
    bool _querySend = false;
    bool _adWatched = false;
    bool _adInProcess = false;
    bool _adCompletedWaitingForRequest = false;
    bool _needShowNormalContainer = true;
    bool _dropOnClose = true;
    int _type = TYPE_GOT;
    // The take button's place beside the advert button, read from the template.
    std::optional<float> _takeButtonX;
    engine::Promise<void> windowClose;
    std::optional<EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>> _adListener;
};
