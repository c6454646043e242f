#pragma once
// The community's gift offer ("cb2"): a few-positions pack in the plain window.

#include "User/Offers/UserOfferOfFewBankItems.h"

class UserOfferCommunityGift2 : public UserOfferOfFewBankItems {
public:
    explicit UserOfferCommunityGift2(int id) : UserOfferOfFewBankItems(id) {}

    std::string ClassName() const override { return "UserOfferCommunityGift2"; }
};
