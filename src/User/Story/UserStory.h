#pragma once
// One story location: an area played as a story, either an island of the
// chapters or an event story. It holds its times and progress, its island,
// its owner and map, and shows itself as an event by the area's texts and pictures.

#include "User/Story/IEvent.h"
#include "User/Story/UserStoryProgress.h"
#include "User/Story/UserStoryTime.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class UserData;
class UserDecorAreaProgress;
class UserMap;
class UserOffer;
class UserStoryIsland;
struct ServerStoryAreaData;

class UserStory : public IEvent {
public:
    static constexpr const char* TYPE_ANIMAL = UserStoryTime::ANIMAL_TYPE;
    static constexpr int FAKE_ANIMAL_AREA_ID = 1001;
    static constexpr std::string_view BASE_EVENT_PATH = "img/StoryMap/events/";
    static constexpr std::string_view DIALOG_PERSES_PATH = "img/dialog_perses/";

    explicit UserStory(int areaId, ::UserData* owner = nullptr) : AreaId(areaId), UserData(owner) {}
    UserStory(const UserStory&) = delete;
    UserStory& operator=(const UserStory&) = delete;

    static std::string GetEventFilePath(const std::string& fileName, int areaId);
    // Places one copy of area 1001's event icon under the container; rejected when either is gone.
    static engine::Promise<void> GetFakePipkaIcon(engine::GameObject* container);

    std::string Title() const override;
    std::string Desc() const override;
    std::string GetEventFilePath(const std::string& fileName) const override;
    std::int64_t TimeLeft() const override { return Time.TimeLeftToEnd(); }

    // One "story_data" record: a non-empty status and an end time above 0.
    void UpdateAreaData(const ServerStoryAreaData& record);
    void SetUserStoryIsland(::UserStoryIsland* island) { UserStoryIsland = island; }
    void SetViewed() { Viewed = true; }
    const std::string& StoryType() const { return Time.Type; }

    // Has a start time or no island of the chapters.
    bool IsEventStory() const;
    bool IsAnimalStory() const { return Time.Type == TYPE_ANIMAL; }
    bool NeedEventEnterWindow() const { return IsEventStory() && !IsAnimalStory() && StoryProgress.NeedInit(); }
    bool NeedStoryIslandEnterWindow() const { return !IsEventStory() && !IsAnimalStory() && StoryProgress.NeedInit(); }
    // Shown while locked by level, announced, waiting for its start or running.
    bool NeedToShowInMap() const;
    bool HaveTimeToCompleteInEndTask() const { return false; }

    bool HasTitle() const { return !Title().starts_with('@'); }
    std::string EndTitle() const;
    std::string EndDesc() const;
    // The map's main character, else the player character's sex name.
    std::string PersName() const;
    std::string DataFile() const { return "island_" + std::to_string(AreaId) + ".json"; }
    std::string CatalogFile() const { return "catalog_" + std::to_string(AreaId) + ".json"; }
    std::string IconPath() const;
    engine::Promise<engine::Handle<engine::GameObject>> GetPipkaIcon(engine::GameObject* container) const;
    // The owner's map of the area; none without an owner or maps.
    ::UserMap* UserMap() const;
    // The player's offer of the location's event type, kept once found.
    std::shared_ptr<::UserOffer> UserOffer();
    // The area's decor progress; the current player's only.
    UserDecorAreaProgress* StoryDecor() const;

    // Nothing to release while the story stays open.
    void Free() {}
    // Clears the owner's items of the area.
    void FreeOnComplete();

    int AreaId;
    ::UserData* UserData;
    UserStoryTime Time{this};
    UserStoryProgress StoryProgress{Time, this};
    // Set by the chapters; none for an event story.
    ::UserStoryIsland* UserStoryIsland = nullptr;
    bool Viewed = false;

private:
    std::weak_ptr<::UserOffer> _userOffer;
};
