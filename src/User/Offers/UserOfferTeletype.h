#pragma once
// The teletype's offer ("tt"): a rare item at a discount among the teletype's
// ads, bought with currency. Bought, the item is the player's at once and the
// offer is over (the teletype still lists it as completed); the prize command
// follows in the next batch.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <functional>

class UserOfferTeletype : public UserOffer {
public:
    // A uniform number in [0, 1).
    using RandomSource = std::function<double()>;

    explicit UserOfferTeletype(int id);

    std::string ClassName() const override { return "UserOfferTeletype"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    // A record without "pos" draws the place in the feed anew.
    void Update(const nlohmann::ordered_json& data) override;

    // Adds the result item, sends the prize command, ends the offer and
    // resolves with the item. The price is the caller's to take.
    engine::Promise<ItemCount> GetReward();
    // The place for a draw: mostly the top, sometimes a little further down.
    static int PositionFor(const RandomSource& random);

    ItemCount price;
    ItemCount oldPrice;
    ItemCount resultItem;
    // The picture number of the animal that presents the offer.
    int animal = 1;
    // The discount in percent.
    int sale = 0;
    // The index in the teletype's feed.
    int position = 0;
    RandomSource Random;
};
