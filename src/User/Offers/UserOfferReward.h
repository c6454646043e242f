#pragma once
// The gift offer ("r"): items handed to the player once, in a window the game
// opens by itself after loading. The gift shows in the counters at once; the
// claim rides in the next batch.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include "engine/core/Promise.h"

#include <vector>

class UserOfferReward : public UserOfferDynamicContent {
public:
    explicit UserOfferReward(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferReward"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    void Update(const nlohmann::ordered_json& data) override;
    // Opens the gift window while this offer is available; else resolved at once.
    engine::Promise<void> TryToShowWindow() override;

    const std::vector<ItemCount>& GetRewardItems() const { return rewardItems; }
    // Takes the gift: the offer ends, the items are added at once and withdrawn
    // again once the batched claim's answer (which grants them) has been handled.
    engine::Promise<std::vector<ItemCount>> GetPrize(bool needLock);

private:
    // Empty while no record has carried "rits".
    std::vector<ItemCount> rewardItems;
};
