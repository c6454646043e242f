#pragma once
// A mini-game schedule whose texts, pictures and time left a test sets.

#include "User/Racing/EventMiniGameSchedule.h"

#include <cstdint>
#include <string>

namespace test {

class FakeMiniGameSchedule : public EventMiniGameSchedule {
public:
    int InitLevel() const override { return Level; }
    bool HaveLevel() const override { return true; }
    std::string Title() const override { return EventTitle; }
    std::string Desc() const override { return EventDesc; }
    std::string GetEventFilePath(const std::string& fileName) const override { return Folder + fileName; }
    std::int64_t TimeLeft() const override { return SecondsLeft; }

    int Level = 1;
    std::string EventTitle = "Forest race";
    std::string EventDesc = "Race through the forest";
    std::string Folder = "img/minigame/forest/";
    std::int64_t SecondsLeft = 3600;
};

} // namespace test
