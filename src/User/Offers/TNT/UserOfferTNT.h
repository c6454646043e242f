#pragma once
// The bomb offer the dynamite panel shows; no offer panel has an icon for it.

#include "User/Offers/TNT/UserOfferTNTAbstract.h"

class UserOfferTNT : public UserOfferTNTAbstract {
public:
    using UserOfferTNTAbstract::UserOfferTNTAbstract;

    OffersPanelType MainPanelType() const override { return OffersPanelType::NotShow; }
    std::string ClassName() const override { return "UserOfferTNT"; }
};
