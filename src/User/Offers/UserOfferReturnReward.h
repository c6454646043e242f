#pragma once
// The reward for a player who comes back ("rt"): items handed over once, in a
// window opened after the gift's; the claim is sent alone and the answer says
// what was given.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include "engine/core/Promise.h"

#include <vector>

class UserOfferReturnReward : public UserOfferDynamicContent {
public:
    explicit UserOfferReturnReward(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferReturnReward"; }
    void Update(const nlohmann::ordered_json& data) override;
    // Opens the return window while this offer is available; else resolved at once.
    engine::Promise<void> TryToShowWindow() override;

    const std::vector<ItemCount>& GetRewardItems() const { return rewardItems; }
    // Takes the reward under the input lock; resolved with the answer's drop,
    // which is shown and added to the player's items.
    virtual engine::Promise<std::vector<ItemCount>> GetReward();

private:
    std::vector<ItemCount> rewardItems;
};
