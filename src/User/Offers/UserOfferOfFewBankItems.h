#pragma once
// An offer that sells several bank positions at once, each keyed by its
// position. Least form: it reads the base keys only until its own issue.

#include "User/Offers/UserOffer.h"

class UserOfferOfFewBankItems : public UserOffer {
public:
    explicit UserOfferOfFewBankItems(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferOfFewBankItems"; }
};
