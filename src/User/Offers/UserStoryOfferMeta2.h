#pragma once
// The zoo story offer ("zoo"): each task brings an animal to the zoo.

#include "User/Offers/UserStoryOffer.h"

class UserStoryOfferMeta2 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta2";

    explicit UserStoryOfferMeta2(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferMeta2"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    int progressCount() const { return ProgressCount(); }
    // Some task is complete while its aviary is still locked.
    bool HasCompleteTaskWithLockedAviary() const;
};
