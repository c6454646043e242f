#pragma once
// The dynamic bank offer ("dynbank3"): one real-money position with a fixed
// reward and a list the player picks further items from; the picks are saved
// on the server before the purchase.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"

#include <optional>
#include <vector>

class UserOfferDynBank3 : public UserOffer {
public:
    explicit UserOfferDynBank3(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferDynBank3"; }
    // A record without "entity" or "select" empties that list; without "selected" it clears the picks.
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Keeps the picks at once and saves them with the input locked; resolves once the answer is applied.
    engine::Promise<void> SelectItems(const std::vector<int>& positionsToBuy);

    std::vector<ItemCount> Reward;
    std::vector<ItemCount> ItemsForSelect;
    // Indices into ItemsForSelect.
    std::optional<std::vector<int>> SelectedItemsPositions;
};
