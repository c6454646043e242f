#pragma once
// The month offer: one bank position whose rewards are handed out over the
// month; a reward is due once its time has come while the offer runs.

#include "User/Offers/UserOffer.h"

#include <cstdint>
#include <optional>

class UserOfferMonthOffer : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMO";

    using UserOffer::UserOffer;

    bool IsBought = false;
    // Server time of the next reward.
    std::optional<std::int64_t> RewardTime;

    bool CanGetReward() const;
    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferMonthOffer"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
};
