#pragma once
// The bonus that comes with buying bank packs: any bank position bought while
// it runs earns its reward, which the player claims by closing its window.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

class Item;

class UserOfferBankPackBonus : public UserOffer {
public:
    static constexpr std::string_view TYPE = "bpb";
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconBPB";
    // Lets the purchase's own windows come and go before the bonus opens.
    static constexpr float OPEN_DELAY_SECONDS = 0.5f;

    using UserOffer::UserOffer;

    std::vector<ItemCount> Reward;
    bool IsBought = false;

    bool CanGetReward() const { return IsBought; }
    // The icon the offer names for the item; none for no item or one it does not name.
    std::optional<std::string> GetItemIcon(const Item* item) const;
    // Claims the reward with the input locked; rejected without a request before the purchase.
    engine::Promise<void> GetReward();
    // Opens the window once the purchase settled and every window has closed.
    void OnAnyPosBuy();

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBankPackBonus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::string bankRef() const override { return "bpb_offer_"; }
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

private:
    engine::json::OrderedMap<int, std::string> _icons;
    // The record the offer was made from has been applied: a purchase seen
    // there is old news and opens nothing.
    bool wasInit = false;
};
