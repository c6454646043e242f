#pragma once
// The fifth meta event's offer ("elephant").

#include "User/Offers/UserStoryOffer.h"

class UserStoryOfferMeta5 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta5";

    explicit UserStoryOfferMeta5(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferMeta5"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    int progressCount() const { return ProgressCount(); }
};
