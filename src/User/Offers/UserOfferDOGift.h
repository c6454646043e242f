#pragma once
// The gift of the double offer ("dog"). Least form: it reads the base keys only
// until its own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferDOGift : public UserOfferDynamicContent {
public:
    explicit UserOfferDOGift(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferDOGift"; }
};
