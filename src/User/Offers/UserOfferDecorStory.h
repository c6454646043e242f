#pragma once
// The decoration story offer ("island_dec2"). Least form: it reads the base
// keys only until its own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferDecorStory : public UserOfferDynamicContent {
public:
    explicit UserOfferDecorStory(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferDecorStory"; }
};
