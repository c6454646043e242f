#pragma once
// A set of the player's quests as the HUD reads it: its four change events and
// whether it has quests to show and a quest done, and its HUD icon data. The
// quest models derive from it.

#include "UI/HUD/Offers/OffersPanelType.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

class UserQuestAbstract;
class UserQuestsIcon;

class UserQuestsAbstract : public std::enable_shared_from_this<UserQuestsAbstract> {
public:
    virtual ~UserQuestsAbstract() = default;

    engine::Event<> ProgressEvent;
    engine::Event<> FinishedEvent;
    engine::Event<> EventsNew;
    // Any change of the set.
    engine::Event<> EventsUpdated;

    virtual bool HasQuestsToShow() const = 0;
    virtual bool HasQuestsDone() const = 0;
    // The quests whose reward is not taken, in the set's order.
    virtual std::vector<UserQuestAbstract*> QuestsToShow() const { return {}; }

    void InvokeProgressEvent() { ProgressEvent.Invoke(); }
    void InvokeFinishedEvent() { FinishedEvent.Invoke(); }
    void InvokeEventsNew() { EventsNew.Invoke(); }
    void InvokeEventsUpdated() { EventsUpdated.Invoke(); }

    // The set's HUD icon data, made on first use; the set must be held by a shared pointer.
    std::shared_ptr<::UserQuestsIcon> UserQuestsIcon();

protected:
    // The HUD panel the set's icon sits on.
    virtual OffersPanelType IconPanelType() const { return OffersPanelType::Left; }

private:
    std::shared_ptr<::UserQuestsIcon> _icon;
};
