#pragma once
// The month offer: bought once for real money, it then gives its reward again
// each time the server's next reward time has passed, until it ends.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Item;

class UserOfferMonthOffer : public UserOffer {
public:
    static constexpr std::string_view TYPE = "mo";
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMO";
    static constexpr std::int64_t DAY = 86'400;

    using UserOffer::UserOffer;

    std::vector<ItemCount> Reward;
    bool IsBought = false;

    // Whole days left, rounded up.
    int DaysLeft() const;
    // Bought, and a reward time that has passed and lies before the end.
    bool CanGetReward() const;
    // A due reward keeps an ended offer available.
    bool IsAvailable() const override;
    std::string Desc() const override;
    std::string GetSaleText() const;
    std::optional<std::string> GetItemIcon(const Item* item) const;
    using UserOffer::BuyBankItem;
    // Buys the offer's position; nothing happens without one. The bought mark
    // comes with the server's answer.
    void BuyBankItem(Callback onComplete, Callback onError);
    // Takes the due reward with the input locked; rejected without a request when none is due.
    engine::Promise<void> GetReward();

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferMonthOffer"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::string bankRef() const override { return "mo_offer_"; }
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

private:
    std::string _sale;
    std::optional<std::string> _saleKey;
    engine::json::OrderedMap<int, std::string> _icons;
    // Server time after which the next reward can be taken.
    std::int64_t _rewardTm = 0;
};
