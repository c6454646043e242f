#pragma once
// The offer of item packs ("items"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferBuyItems3 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferBuyItems3(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferBuyItems3"; }
};
