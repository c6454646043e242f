#pragma once
// The circus story offer ("circus").

#include "User/Offers/UserStoryOffer.h"

class UserStoryOfferCircus : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconCircus";

    explicit UserStoryOfferCircus(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferCircus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    // Some task can be completed: it is active and not complete yet.
    bool HaveAnyRewardToTake() const { return AnyTaskActive(); }
};
