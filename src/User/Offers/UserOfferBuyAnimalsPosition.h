#pragma once
// One pack of an animal offer: the bank position it is sold for, the
// crossed-out position it replaces and its bonus label.

#include "User/Offers/OfferPackBonus.h"

#include <memory>
#include <optional>
#include <string>

class UserBankItem;

class UserOfferBuyAnimalsPosition : public OfferPackBonus {
public:
    std::shared_ptr<const UserBankItem> BankItem;
    std::shared_ptr<const UserBankItem> OldBankItem;

    bool HasOldPrice() const { return OldBankItem != nullptr; }
    // The old position's price label; none without one.
    std::optional<std::string> OldPrice() const;
};
