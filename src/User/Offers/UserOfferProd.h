#pragma once
// A production offer: a building's output that the player collects once the
// production has reached the needed count.

#include "User/Offers/UserOffer.h"

class UserOfferProd : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconProd";

    using UserOffer::UserOffer;

    // Produced so far and needed.
    int Progress = 0;
    int NeedCount = 0;

    // Reached the needed count, and no claim is on its way.
    bool CanGetReward() const { return NeedCount > 0 && Progress >= NeedCount && !RequestInFlight; }
    bool RequestInFlight = false;

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferProd"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
};
