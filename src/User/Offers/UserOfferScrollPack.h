#pragma once
// The scroll pack ("pack"): a plain offer until the packs get their own model.

#include "User/Offers/UserOfferScrollBase.h"

class UserOfferScrollPack : public UserOfferScrollBase {
public:
    explicit UserOfferScrollPack(int id) : UserOfferScrollBase(id) {}

    std::string ClassName() const override { return "UserOfferScrollPack"; }
};
