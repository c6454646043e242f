#pragma once
// The player's story state of one area (its location): its times and progress,
// its island when it belongs to the story chapters, its owner and map, and how
// it shows itself as an event by the area's texts and pictures.

#include "User/Story/IEvent.h"
#include "User/Story/UserStoryProgress.h"
#include "User/Story/UserStoryTime.h"

#include <memory>
#include <string>
#include <string_view>

class UserData;
class UserMap;
class UserOffer;
class UserStoryIsland;

class UserStory : public IEvent {
public:
    static constexpr std::string_view BASE_EVENT_PATH = "img/StoryMap/events/";

    explicit UserStory(int areaId, ::UserData* owner = nullptr) : AreaId(areaId), UserData(owner) {}
    UserStory(const UserStory&) = delete;
    UserStory& operator=(const UserStory&) = delete;

    static std::string GetEventFilePath(const std::string& fileName, int areaId);

    std::string Title() const override;
    std::string Desc() const override;
    std::string GetEventFilePath(const std::string& fileName) const override;
    std::int64_t TimeLeft() const override { return Time.TimeLeftToEnd(); }

    // The location's static data file.
    std::string DataFile() const { return "island_" + std::to_string(AreaId) + ".json"; }
    // The owner's map of the area; none without an owner or maps.
    ::UserMap* UserMap() const;
    // Has a start time or no island of the chapters.
    bool IsEventStory() const;
    bool IsAnimalStory() const { return Time.Type == UserStoryTime::ANIMAL_TYPE; }
    bool NeedEventEnterWindow() const { return IsEventStory() && !IsAnimalStory() && StoryProgress.NeedInit(); }
    // Nothing to release while the story stays open.
    void Free() {}
    // Clears the owner's items of the area.
    void FreeOnComplete();

    int AreaId;
    ::UserData* UserData;
    UserStoryTime Time;
    UserStoryProgress StoryProgress{Time};
    // Set by the chapters; none for an event story.
    ::UserStoryIsland* UserStoryIsland = nullptr;
    // The story's offer; set by the story offers, none without one.
    std::weak_ptr<::UserOffer> UserOffer;
    bool Viewed = false;
};
