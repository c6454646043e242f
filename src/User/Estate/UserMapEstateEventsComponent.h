#pragma once
// The estate's announcements on its player map: a region opened (its number)
// the first bubble the player can buy changed, and a level build timer was
// set or removed.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Event.h"

class UserMapEstateEventsComponent : public UserMapAbstractComponent {
public:
    engine::Event<int> estateNewRegion;
    engine::Event<> estateNewAvailableBubble;
    engine::Event<> estateTimersUpdated;
};
