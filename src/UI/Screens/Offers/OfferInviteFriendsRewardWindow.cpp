#include "UI/Screens/Offers/OfferInviteFriendsRewardWindow.h"

#include "Game.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffer.h"

#include <utility>

engine::Promise<void> OfferInviteFriendsRewardWindow::OfFriendInvited(std::vector<ItemCount> itemCounts,
    std::shared_ptr<const UserData> invitedFriend, RewardFunction getRewardFunction, bool minimizeTop,
    bool dropOnClose)
{
    if (invitedFriend == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Of(std::move(itemCounts), TYPE_FRIEND_INVITED, std::move(getRewardFunction), nullptr, minimizeTop,
        dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::OfFriendSalute(std::vector<ItemCount> itemCounts,
    std::shared_ptr<const UserData> whoInvited, RewardFunction getRewardFunction, std::shared_ptr<UserOffer> userOffer,
    bool minimizeTop, bool dropOnClose)
{
    if (whoInvited == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return Of(std::move(itemCounts), TYPE_FRIEND_SALUTE, std::move(getRewardFunction), std::move(userOffer),
        minimizeTop, dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::OfThresholdReward(std::vector<ItemCount> itemCounts,
    int /*invitedCount*/, RewardFunction getRewardFunction, bool minimizeTop, bool dropOnClose)
{
    return Of(std::move(itemCounts), TYPE_THRESHOLD_REWARD, std::move(getRewardFunction), nullptr, minimizeTop,
        dropOnClose);
}

engine::Promise<void> OfferInviteFriendsRewardWindow::Of(std::vector<ItemCount> itemCounts, int type,
    RewardFunction getRewardFunction, std::shared_ptr<UserOffer> userOffer, bool minimizeTop, bool dropOnClose)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<OfferInviteFriendsRewardWindow>(false,
              [&](OfferInviteFriendsRewardWindow& opened) {
                  opened._itemCounts = std::move(itemCounts);
                  opened._type = type;
                  opened._getRewardFunction = std::move(getRewardFunction);
                  opened._userOffer = std::move(userOffer);
                  opened._dropOnClose = dropOnClose;
              },
              minimizeTop)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void OfferInviteFriendsRewardWindow::GetReward()
{
    if (_querySend) {
        return;
    }
    _querySend = true;
    engine::Promise<void> claim = _getRewardFunction ? _getRewardFunction() : engine::Promise<void>::Resolved();
    engine::Handle<OfferInviteFriendsRewardWindow> self(this);
    claim
        .Finally([self] {
            if (!self) {
                return;
            }
            if (self->_dropOnClose) {
                YouGotItemsNewWindow::DropItems(YouGotItemsNewWindow::TYPE_REWARD, self->_itemCounts);
            }
            self->Close();
        })
        .Done();
}
