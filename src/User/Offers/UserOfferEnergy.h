#pragma once
// The energy offer ("e"): a list of energy packs, each either a real-money
// position or a pack paid with premium currency that the server grants when
// its prize is claimed. The window shows the indices in the order the server
// first sent them.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOfferDynamicBankItems.h"

#include "engine/core/Promise.h"

#include <string>
#include <vector>

class Item;

namespace engine {
class Image;
}

class UserOfferEnergy : public UserOfferDynamicBankItems {
public:
    explicit UserOfferEnergy(int id) : UserOfferDynamicBankItems(id) {}

    std::string ClassName() const override { return "UserOfferEnergy"; }
    std::string bankRef() const override { return "energy_offer_"; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    // The picture the offer names for the item at that index, else the item's own icon.
    void LoadIconForItem(engine::Image* image, const Item* item, int itemIndex) const;
    // Claims the premium-currency pack with the input locked; resolves, once
    // the answer is applied, with what it dropped. The window tests the balance first.
    engine::Promise<std::vector<ItemCount>> GetReward();

    const ByIndex<ItemCount>& PriceItem() const { return priceItem; }
    const ByIndex<std::vector<ItemCount>>& RewardItems() const { return rewardItems; }

    ByIndex<ItemCount> priceItem;
    ByIndex<std::vector<ItemCount>> rewardItems;
    std::vector<int> ItemsKeys;

protected:
    void ApplyEntry(int index, const ServerOfferBankItem& entry) override;
};
