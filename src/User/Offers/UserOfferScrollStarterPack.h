#pragma once
// The starter scroll pack ("st_pack"): a plain offer until the packs get their
// own model.

#include "User/Offers/UserOfferScrollBase.h"

class UserOfferScrollStarterPack : public UserOfferScrollBase {
public:
    explicit UserOfferScrollStarterPack(int id) : UserOfferScrollBase(id) {}

    std::string ClassName() const override { return "UserOfferScrollStarterPack"; }
};
