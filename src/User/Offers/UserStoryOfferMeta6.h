#pragma once
// The sixth meta event's offer: the number of its tasks under way shows on its
// building.

#include "User/Offers/UserStoryOffer.h"

#include "engine/core/Reactive.h"

class UserStoryOfferMeta6 : public UserStoryOffer {
public:
    static constexpr const char* STORY_META6 = "STORY_META6";

    UserStoryOfferMeta6() { Type = STORY_META6; }

    engine::ReactiveProperty<int> ActiveTasks{0};
};
