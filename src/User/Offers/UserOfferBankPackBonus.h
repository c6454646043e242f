#pragma once
// The bonus that comes with buying bank packs: its reward is taken once the pack is bought.

#include "User/Offers/UserOffer.h"

class UserOfferBankPackBonus : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconBPB";

    using UserOffer::UserOffer;

    bool IsBought = false;

    bool CanGetReward() const { return IsBought; }
    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBankPackBonus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
};
