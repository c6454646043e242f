#pragma once
// One window of a mini-game or party event: the event's type name (the prefix
// of its texts and its picture folder), its base game, whether the server lets
// players in and the player level it opens at. The event entry window shows it.

#include "User/Racing/EventSchedule.h"
#include "User/Story/IEvent.h"

#include <string>

class EventMiniGameSchedule : public EventSchedule, public IEvent {
public:
    EventMiniGameSchedule(int id, const ServerSchedule* data);

    std::string GameType;
    std::string Game = "submarine";
    bool Available = true;
    int InitLevel = 0;

    std::int64_t TimeLeft() const override { return EventSchedule::TimeLeft(); }
    // A mini-game record also brings the event's fields; empty names keep the old ones.
    void Update(const ServerSchedule* data) override;

    std::string Title() const override;
    std::string Desc() const override;
    std::string GetEventFilePath(const std::string& fileName) const override;

    // Whether the current player's level is known and reaches the start level.
    bool HaveLevel() const;

private:
    void UpdateOwn(const ServerSchedule* data);
};
