#pragma once
// The offer of coin packs ("money"): a few-positions pack in the plain window.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferMoney23 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferMoney23(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferMoney23"; }
};
