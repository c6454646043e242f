#pragma once
// The player's story state of one area (its location). The story subsystem is
// not built yet: a location knows its area and its times, and shows itself as
// an event by the area's texts and pictures.

#include "User/Story/IEvent.h"
#include "User/Story/UserStoryTime.h"

#include <string_view>

class UserStory : public IEvent {
public:
    static constexpr std::string_view BASE_EVENT_PATH = "img/StoryMap/events/";

    explicit UserStory(int areaId) : AreaId(areaId) {}

    static std::string GetEventFilePath(const std::string& fileName, int areaId);

    std::string Title() const override;
    std::string Desc() const override;
    std::string GetEventFilePath(const std::string& fileName) const override;
    std::int64_t TimeLeft() const override { return Time.TimeLeftToEnd(); }

    int AreaId;
    UserStoryTime Time;
};
