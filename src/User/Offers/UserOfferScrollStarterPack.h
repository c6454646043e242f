#pragma once
// The starter scroll pack ("st_pack"): the packs of a new player, never renewed.

#include "User/Offers/UserOfferScrollBase.h"

class UserOfferScrollStarterPack : public UserOfferScrollBase {
public:
    static constexpr std::string_view TYPE = "st_pack";

    using UserOfferScrollBase::UserOfferScrollBase;

    std::string ClassName() const override { return "UserOfferScrollStarterPack"; }
    std::string bankRef() const override { return "scroll_st_pack_"; }
};
