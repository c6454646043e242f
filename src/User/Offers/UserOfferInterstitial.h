#pragma once
// The no-ads offer ("iad"): the bank position that removes interstitial
// adverts, named by its record's "pos", shown in the no-ads window.

#include "User/Offers/UserOffer.h"

#include <memory>
#include <string_view>

class UserBankItem;

class UserOfferInterstitial : public UserOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconNoAds";

    explicit UserOfferInterstitial(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferInterstitial"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // The position sold; none before the bank has it.
    std::shared_ptr<const UserBankItem> BankItem() const;

    int Position = 0;
};
