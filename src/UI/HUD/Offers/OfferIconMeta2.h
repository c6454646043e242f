#pragma once
// The zoo story's icon: lamps for the tasks under way or done, a badge while a
// task is active or a done one still waits for its aviary, and the bubble
// that says where the story goes on.

#include "UI/HUD/Offers/OfferIconStoryTasks.h"

class StoryOfferMeta2Window;
class UserStoryOfferMeta2;

extern template class OfferIconStoryTasks<UserStoryOfferMeta2, StoryOfferMeta2Window>;

class OfferIconMeta2 : public OfferIconStoryTasks<UserStoryOfferMeta2, StoryOfferMeta2Window> {
public:
    void OnOffersUpdated() override;
};
