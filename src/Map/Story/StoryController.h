#pragma once
// Brings a story island (or an estate, or the party map) from the server into
// the player's map model before its scene is built: its texts, the start of
// its story, its static data parsed into the map's components, its map rows
// and its content catalogue. It also ends an island's story (end task done,
// time out, or the player moving on), answers the story map's questions and
// loads and saves the farm editor's maps. Main thread only.

#include "Map/Story/StoryWindows.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class AbstractAction;
class UserMap;
class UserOffer;
class UserStory;
class UserStoryIsland;
class UserTaskLocation;
struct ServerLocationData;

class StoryController {
public:
    using Progress = std::function<void(float fraction)>;

    static constexpr int BY_NEXT_ISLAND_CLICK = 0;
    static constexpr int BY_END_TASK_COMPLETE = 1;
    static constexpr int BY_TIME_OUT = 2;

    virtual ~StoryController() = default;

    // The five steps one after another, each reported in its fifth of 0..1.
    virtual engine::Promise<void> LoadLocationData(UserStory& userStory, Progress onProgress = nullptr);
    // The texts of all islands, then this island's.
    engine::Promise<void> LoadLocale(UserStory& userStory, Progress onProgress = nullptr);
    // "story_init" for the current player's story when it has to start; else nothing.
    engine::Promise<void> InitStory(UserStory& userStory, Progress onProgress = nullptr);
    // Downloads the island's data file and parses it into the story's map.
    engine::Promise<void> GetStatic(UserStory& userStory, Progress onProgress = nullptr);
    // Empties the story's map model and fills it from "getmap".
    engine::Promise<void> GetMapData(UserStory& userStory, Progress onProgress = nullptr);

    // Eight steps, one a frame; an area parsed before for the map's owner gets
    // only its location settings and quests again.
    static engine::Promise<void> Load(
        std::shared_ptr<const ServerLocationData> model, UserMap& userMap, Progress onProgress = nullptr);
    static void AddParsed(const UserMap& userMap);
    static void AddParsed(const std::string& uid, int areaId);
    static bool WasParsed(const UserMap& userMap);
    static bool WasParsed(const std::string& uid, int areaId);
    static void ClearLoadedAreas();
    static std::string GetCatalogFile(UserMap& userMap);

    // True when the story was ended; false when the player declined.
    static engine::Promise<bool> CompleteStory(UserStory& userStory, int completeType, bool endDialogInQueue);
    // Ends the previous island when it is due; false when the player kept it open.
    static engine::Promise<bool> CheckPreviousNotComplete();
    // True when the click was handled, whether or not the island opened.
    static engine::Promise<bool> OnPipkaClick(UserStoryIsland& island);
    // The server accepted the island's end task.
    virtual void OnEndTaskComplete(UserStory& userStory, UserTaskLocation& userStoryTask);
    static engine::Promise<void> OnTimeOut(UserStory& userStory, bool needChangeLocation);
    // Times out, one after another, every story whose time ran out.
    static engine::Promise<void> AutoCompleteNotCompletedStories();
    static std::vector<UserStory*> GetNotCompletedStories();

    static UserStory* GetAnyNotInitedEvent(bool withEnterWindowOnly, bool checkViewed);
    static std::vector<UserStory*> StoriesWithEnergyComplete();
    static bool NeedMapBtnAlarm();
    static void ShowMap(UserStory* needStory, bool needHand);
    // The zoo animal an end task names: the second ':'-separated part of its
    // data when that is an integer; −1 for none.
    static int EndTaskAnimalId(const AbstractAction* task);

    // Makes the map of the editor's location data (JSON text) anew.
    virtual engine::Promise<UserMap*> EditorLoad(const std::string& jsonData);
    static void DeleteOldBalloonValue(std::string& jsonData);
    static std::string EditorSave(UserMap& userMap);
    static std::string EditorFlashSave(UserMap& userMap) { return EditorSave(userMap); }

    // Player uid -> the areas whose data was parsed into that player's maps.
    static inline std::unordered_map<std::string, std::set<int>> UserLoadedAreas;
    // Never null; tests and the story screens put their own in.
    static inline std::shared_ptr<StoryWindows> Windows = std::make_shared<StoryWindows>();

private:
    // What one end task asks for, read before its window opens.
    struct EndTaskRun {
        UserStory* userStory = nullptr;
        bool needGoToZoo = false;
        bool isPart = false;
        bool needOpenOffer = false;
        bool haveTimer = false;
        std::weak_ptr<UserOffer> userOffer;
    };

    // `hadDecorOffer`: a chapter decor offer ran before the player was asked.
    static engine::Promise<bool> ProcessComplete(
        UserStory& userStory, int completeType, bool endDialogInQueue, bool hadDecorOffer);
    static void AfterEndTaskWindow(const EndTaskRun& run);
    static void CompleteAfterEndTask(const EndTaskRun& run);
};
