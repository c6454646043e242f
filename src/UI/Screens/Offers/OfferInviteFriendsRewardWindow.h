#pragma once
// The reward pop-up of the invite-friends offers: a friend you invited joined
// (kind 0), the friend who invited you (kind 1), or enough friends invited
// (kind 2). The first close claims the reward and waits for the claim; a
// close while it runs closes at once. The items fly once, when it closes, and
// what opens next waits until they have reached the HUD.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class OfferInviteFriendsRewardWindowFriendItem;
class UserData;
class UserOffer;
class WindowsController;
class YouGotItemsNewWindowScrollContainer;

class OfferInviteFriendsRewardWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr int TYPE_FRIEND_INVITED = 0;
    static constexpr int TYPE_FRIEND_SALUTE = 1;
    static constexpr int TYPE_THRESHOLD_REWARD = 2;

    using RewardFunction = std::function<engine::Promise<void>()>;

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Text> txtInvited;
    engine::Handle<OfferInviteFriendsRewardWindowFriendItem> friendItem;
    engine::Handle<ButtonText> getRwdBtn;
    std::optional<engine::Template> normalPrefab;
    engine::Handle<engine::GameObject> backShine;
    engine::Handle<engine::GameObject> gift;
    engine::Handle<YouGotItemsNewWindowScrollContainer> normalScrollContainer;
    float frameAnimTime = 0.6f;
    float frameAppearTime = 0.2f;
    std::string inAnim = "in";
    std::string outAnim = "out";
    std::string idleAnim = "idle";

    // Resolved once the window has closed and its reward has landed, or at once when nothing is shown.
    static engine::Promise<void> Of(std::vector<ItemCount> itemCounts, int type, RewardFunction getRewardFunction,
        std::shared_ptr<const UserData> user, int invitedCount, std::shared_ptr<UserOffer> userOffer,
        bool minimizeTop, bool dropOnClose);
    static engine::Promise<void> Of(WindowsController* windows, std::vector<ItemCount> itemCounts, int type,
        RewardFunction getRewardFunction, std::shared_ptr<const UserData> user, int invitedCount,
        std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose);
    static engine::Promise<void> OfFriendInvited(std::vector<ItemCount> itemCounts,
        std::shared_ptr<const UserData> invitedFriend, RewardFunction getRewardFunction, bool minimizeTop,
        bool dropOnClose);
    static engine::Promise<void> OfFriendSalute(std::vector<ItemCount> itemCounts,
        std::shared_ptr<const UserData> whoInvited, RewardFunction getRewardFunction,
        std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose);
    static engine::Promise<void> OfThresholdReward(std::vector<ItemCount> itemCounts, int invitedCount,
        RewardFunction getRewardFunction, bool minimizeTop, bool dropOnClose);

    void Init(const std::vector<ItemCount>& itemCounts, int type, RewardFunction getRewardFunction,
        std::shared_ptr<const UserData> user, int invitedCount, std::shared_ptr<UserOffer> userOffer,
        bool dropOnClose);
    void Close() override;
    static void PlaySoundNavi();
    std::string TitleText() const;
    bool NeedGift() const { return _type == TYPE_THRESHOLD_REWARD; }
    UserOffer* Offer() const override { return _userOffer.get(); }

    const std::vector<ItemCount>& ItemCounts() const { return _itemCounts; }
    int Type() const { return _type; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnShowPlaySound() override;

private:
    void PlaceForKind(const UserData* user);
    void RowsEntrance();
    void RealClose();

    RewardFunction _getRewardFunction;
    bool _querySend = false;
    std::vector<ItemCount> _itemCounts;
    bool _dropOnClose = true;
    int _type = TYPE_FRIEND_INVITED;
    std::shared_ptr<UserOffer> _userOffer;
    engine::Promise<void> windowClose;
};
