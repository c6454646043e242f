#pragma once
// The storage-upgrade offer ("storage"): storage levels sold as one bank
// position, shown beside the storage upgrade window while a ticket is
// missing. The offer factory does not make it yet, so no player holds one
// until the offer's own issue reads its record; until then it names no ticket
// and no position, has no bonus, and its purchase goes through the bank.

#include "User/Offers/UserOffer.h"

#include <functional>
#include <memory>
#include <string>

class Item;
class UserBankItem;

class UserOfferStorageUpgrade : public UserOffer {
public:
    static constexpr std::string_view TYPE = "storage";

    using UserOffer::UserOffer;

    std::string ClassName() const override { return "UserOfferStorageUpgrade"; }
    // The upgrade ticket the offer is for.
    virtual std::shared_ptr<Item> BuyItem() const { return nullptr; }
    // The bank position that sells it.
    virtual std::shared_ptr<const UserBankItem> BankItem() const { return nullptr; }
    // The storage's capacity after the levels sold.
    virtual std::string GetRightPanelDesc() const { return {}; }
    virtual bool HasBonus() const { return false; }
    virtual std::string GetBonusString() const { return {}; }
};
