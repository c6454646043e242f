#pragma once
// A set of the player's quests as the HUD reads it: its four change events and
// whether it has quests to show and a quest done. The quest models derive from it.

#include "engine/core/Event.h"

class UserQuestsAbstract {
public:
    virtual ~UserQuestsAbstract() = default;

    engine::Event<> ProgressEvent;
    engine::Event<> FinishedEvent;
    engine::Event<> EventsNew;
    // Any change of the set.
    engine::Event<> EventsUpdated;

    virtual bool HasQuestsToShow() const = 0;
    virtual bool HasQuestsDone() const = 0;

    void InvokeEventsNew() { EventsNew.Invoke(); }
    void InvokeFinishedEvent() { FinishedEvent.Invoke(); }
};
