#pragma once
// The gift the server grants as a reward offer: its title, text and items,
// with a take button. Taking claims the gift once, shows it in the reward
// window and closes this one when that one closes; any other way of closing
// takes the gift as well.

#include "Network/Logs/ServerLogsParams.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/OfferRewardWindow/RewardOfferWindowBase.h"
#include "UI/Screens/Offers/IOfferWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine
class UserOfferReward;
class WindowsController;

class OfferRewardWindow : public RewardOfferWindowBase, public IOfferWindow {
public:
    static engine::Promise<void> Of(
        std::shared_ptr<UserOfferReward> offer, std::optional<ServerLogsParams::Map> addLogParams = std::nullopt);
    static engine::Promise<void> Of(WindowsController& windows, std::shared_ptr<UserOfferReward> offer,
        std::optional<ServerLogsParams::Map> addLogParams = std::nullopt);

    void Init(std::shared_ptr<UserOfferReward> offer);
    void AddItems();
    void TakeReward();
    void Close() override;

    UserOffer* Offer() const override;

    engine::Handle<engine::RectTransform> rewardList;
    std::optional<engine::Template> listItem;

protected:
    void OnAwake() override;

private:
    std::shared_ptr<UserOfferReward> _userOfferReward;
    // One gift is taken at a time, whichever window shows it.
    static inline bool _isRewardTaking = false;
};
