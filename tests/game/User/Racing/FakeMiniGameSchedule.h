/*
 * Answers the title, description, file path and time left from public fields, so a test can change
 * what the schedule reports at any moment.
 */
#pragma once
// A running mini-game schedule whose texts, pictures and time left a test sets.

#include "User/Racing/EventMiniGameSchedule.h"

#include <cstdint>
#include <limits>
#include <string>

namespace test {

class FakeMiniGameSchedule : public EventMiniGameSchedule {
public:
    FakeMiniGameSchedule() : EventMiniGameSchedule(0, nullptr)
    {
        // Set after the base has been built without a record. The countdown comes from SecondsLeft
        // and ignores this end.
        EndTime = std::numeric_limits<int>::max();
        InitLevel = 1;
    }

    std::string Title() const override { return EventTitle; }
    std::string Desc() const override { return EventDesc; }
    std::string GetEventFilePath(const std::string& fileName) const override { return Folder + fileName; }
    std::int64_t TimeLeft() const override { return SecondsLeft; }

    std::string EventTitle = "Forest race";
    std::string EventDesc = "Race through the forest";
    std::string Folder = "img/minigame/forest/";
    std::int64_t SecondsLeft = 3600;
};

} // namespace test
