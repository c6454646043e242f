#pragma once
// The decoration of a story chapter ("island_dec"). Least form: it reads the
// base keys only until its own issue.

#include "User/Offers/UserOfferDynamicContent.h"

class UserOfferChapterDecor : public UserOfferDynamicContent {
public:
    explicit UserOfferChapterDecor(int id) : UserOfferDynamicContent(id) {}

    std::string ClassName() const override { return "UserOfferChapterDecor"; }
};
