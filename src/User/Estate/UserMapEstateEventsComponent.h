#pragma once
// The estate's announcements on its player map: a region opened (its number)
// and the first bubble the player can buy changed.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Event.h"

class UserMapEstateEventsComponent : public UserMapAbstractComponent {
public:
    engine::Event<int> estateNewRegion;
    engine::Event<> estateNewAvailableBubble;
};
