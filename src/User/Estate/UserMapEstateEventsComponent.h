#pragma once
// The event hub of one estate map: the model raises the estate's changes here
// and the scene, the estate quests and the estate windows listen. Each raise
// reaches the listeners in the order they were added.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Event.h"

class UserEstateSkinComponent;
class UserMapEstateBubbleComponent;

class UserMapEstateEventsComponent : public UserMapAbstractComponent {
public:
    // Drops the bubble binding listeners only: the others remove themselves.
    void Destroy() override;

    void BubbleRemovedInvoke(UserEstateSkinComponent& skin) const { bubbleRemoved(skin); }
    void BubbleAdded(UserEstateSkinComponent& skin) const { bubbleAdded(skin); }
    void EstateTimerUpdated() const { estateTimersUpdated(); }
    void EstateLevelUpdateStart(UserMapEstateBubbleComponent& bubble) const { estateLevelUpdateStart(bubble); }
    void EstateLevelUpdateEnd(UserMapEstateBubbleComponent& bubble) const { estateLevelUpdateEnd(bubble); }
    void EstateNewRegion(int region) const { estateNewRegion(region); }
    void EstateNewAvailableBubble() const { estateNewAvailableBubble(); }

    // A skin object leaves its group bubble.
    engine::Event<UserEstateSkinComponent&> bubbleRemoved;
    // A skin object joins a group bubble.
    engine::Event<UserEstateSkinComponent&> bubbleAdded;
    // A level build timer was set or removed.
    engine::Event<> estateTimersUpdated;
    // A bubble's current level record changed.
    engine::Event<UserMapEstateBubbleComponent&> estateLevelUpdateStart;
    // The editor committed a bubble's level change.
    engine::Event<UserMapEstateBubbleComponent&> estateLevelUpdateEnd;
    // A locked region was opened: its number.
    engine::Event<int> estateNewRegion;
    // The first bubble the player can buy changed.
    engine::Event<> estateNewAvailableBubble;
};
