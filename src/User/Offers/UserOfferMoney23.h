#pragma once
// The offer of coin packs ("money"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferMoney23 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferMoney23(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferMoney23"; }
};
