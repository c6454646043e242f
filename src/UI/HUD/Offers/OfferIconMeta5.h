#pragma once
// The fifth meta event's icon: lamps for the tasks under way or done, a badge
// set a frame after each offer update while the event wants attention, and
// the bubble that says where the event goes on.

#include "UI/HUD/Offers/OfferIconStoryTasks.h"

class StoryOfferMeta5Window;
class UserStoryOfferMeta5;

extern template class OfferIconStoryTasks<UserStoryOfferMeta5, StoryOfferMeta5Window>;

class OfferIconMeta5 : public OfferIconStoryTasks<UserStoryOfferMeta5, StoryOfferMeta5Window> {
public:
    void OnOffersUpdated() override;
};
