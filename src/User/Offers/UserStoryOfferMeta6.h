#pragma once
// The sixth meta event's offer: the number of its tasks under way shows on its
// building.

#include "User/Offers/UserStoryOffer.h"

#include "engine/core/Reactive.h"

class UserStoryOfferMeta6 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta6";

    static constexpr const char* STORY_META6 = "STORY_META6";

    explicit UserStoryOfferMeta6(int id = 0) : UserStoryOffer(id) {}

    std::string ClassName() const override { return "UserStoryOfferMeta6"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;

    engine::ReactiveProperty<int> ActiveTasks{0};
};
