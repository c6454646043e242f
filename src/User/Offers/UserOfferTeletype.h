#pragma once
// The teletype's offer ("tt"): a rare item at a discount among the teletype's
// ads, bought with currency. Bought, the item is the player's at once and the
// offer ends; the prize command follows in the next batch.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <optional>

class UserOfferTeletype : public UserOffer {
public:
    using UserOffer::UserOffer;

    std::string ClassName() const override { return "UserOfferTeletype"; }
    void Update(const nlohmann::ordered_json& data) override;

    // Adds the result item, sends the prize command, ends the offer and resolves with the item.
    engine::Promise<ItemCount> GetReward();

    ItemCount price;
    ItemCount oldPrice;
    ItemCount resultItem;
    // The picture number of the animal that presents the offer.
    int animal = 0;
    // The discount in percent.
    int sale = 0;
    // The index in the teletype's feed.
    int position = 0;
};
