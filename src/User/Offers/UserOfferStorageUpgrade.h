#pragma once
// The storage-upgrade offer ("storage"): several levels of one storage sold
// for real money as one bank position. It has no HUD icon: the storage
// upgrade window shows it beside the ordinary upgrade while the server asks
// for it. Once bought it stays hidden until a record names its item again.

#include "User/Offers/OfferPackBonus.h"
#include "User/Offers/UserOffer.h"

#include <functional>
#include <memory>
#include <string>

class Item;
class UserBankItem;

class UserOfferStorageUpgrade : public UserOffer, public OfferPackBonus {
public:
    static constexpr std::string_view TYPE = "storage";
    static constexpr std::string_view BANK_REF = "storage_";

    using UserOffer::UserOffer;

    int UpgradeLevels = 0;
    int BuyItemId = 0;
    // The storage's upgrade ticket; none while the catalogue lacks BuyItemId.
    std::shared_ptr<Item> BuyItem;

    std::string ClassName() const override { return "UserOfferStorageUpgrade"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    bool IsAvailable() const override { return UserOffer::IsAvailable() && !_wasBought; }
    bool NeedShowIcon() const override { return NeedShow; }
    std::string bankRef() const override { return std::string(BANK_REF); }
    void Update(const nlohmann::ordered_json& data) override;
    // The storage's capacity after the levels sold.
    std::string GetRightPanelDesc() const;
    void BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError) override;

private:
    bool _wasBought = false;
};
