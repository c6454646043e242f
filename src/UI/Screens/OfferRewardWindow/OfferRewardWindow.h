#pragma once
// The gift the server grants as a reward offer: its title, text and items,
// with a take button. Taking claims the gift once, shows it in the reward
// window and closes this one when that one closes; any other way of closing
// takes the gift as well.

#include "Network/Logs/ServerLogsParams.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/OfferRewardWindow/RewardOfferWindowBase.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
} // namespace engine
class WindowsController;

class OfferRewardWindow : public RewardOfferWindowBase {
public:
    // What the window reads of the reward offer, and its claim: it marks the
    // offer taken, sends the claim and resolves with the items granted.
    struct RewardOffer {
        std::string Title;
        std::string Desc;
        std::vector<ItemCount> RewardItems;
        std::function<engine::Promise<std::vector<ItemCount>>(bool needLock)> GetPrize;
    };

    static engine::Promise<void> Of(
        RewardOffer offer, std::optional<ServerLogsParams::Map> addLogParams = std::nullopt);
    static engine::Promise<void> Of(WindowsController& windows, RewardOffer offer,
        std::optional<ServerLogsParams::Map> addLogParams = std::nullopt);

    void Init(RewardOffer offer);
    void AddItems();
    void TakeReward();
    void Close() override;

    const RewardOffer& Offer() const { return _userOfferReward; }

    engine::Handle<engine::RectTransform> rewardList;
    std::optional<engine::Template> listItem;

protected:
    void OnAwake() override;

private:
    RewardOffer _userOfferReward;
    // One gift is taken at a time, whichever window shows it.
    static inline bool _isRewardTaking = false;
};
