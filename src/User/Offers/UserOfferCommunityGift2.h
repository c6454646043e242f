#pragma once
// The community gift offer ("cb2"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferCommunityGift2 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferCommunityGift2(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferCommunityGift2"; }
};
