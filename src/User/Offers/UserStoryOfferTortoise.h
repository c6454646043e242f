#pragma once
// The tortoise story offer ("tortoise"): a sport camp on the home farm and
// five tasks on story islands. The player's way through intros, island visits,
// active tasks and rewards is one Meta4State kept in the player setting
// "meta4_tutor"; the offer moves it on when a task becomes active.

#include "User/Offers/Meta4State.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferTortoiseTask.h"

#include <memory>
#include <optional>

class Meta4StartTutor;

class UserStoryOfferTortoise final : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconMeta4";
    static constexpr std::string_view STATE_KEY = "meta4_tutor";
    static constexpr int TASK_ID1 = 1, TASK_ID2 = 2, TASK_ID3 = 3, TASK_ID4 = 4, TASK_ID5 = 5;
    static constexpr int USER_STORY_CHAPTER_ID = 4;

    explicit UserStoryOfferTortoise(int id = 0) : UserStoryOffer(id) {}

    std::optional<ItemCount> Reward;
    // The event's opening, made when its sport camp stands on the home farm while it is due.
    std::shared_ptr<Meta4StartTutor> Tutor;

    std::string ClassName() const override { return "UserStoryOfferTortoise"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;

    // The first task by id not complete, else the last, as of the last record with tasks.
    UserStoryOfferAbstractTask* CurTask() const override { return _curTask.get(); }
    static Meta4State GetState();
    // Stored in the player's settings and sent to the server.
    static void SaveState(Meta4State state);
    bool NeedTutor() const { return GetState() == Meta4State::Intro; }
    // A task's end is reached and its intro is still to show.
    bool NeedShowIntro() const;
    bool HasAnyRewardToTake() const;
    // The current task's place among the tasks by id; -1 without a current task.
    int GetTaskIndexProgress() const;
    bool IsMetaIsland(int islandId) const override;
    // Throws std::out_of_range for an id the offer lacks.
    UserStoryOfferTortoiseTask& GetTaskById(int id) const { return GetTaskOrThrow<UserStoryOfferTortoiseTask>(id); }
    static std::string GetRewardTitle(int taskId);
    static std::string GetRewardDesc(int taskId);
    static std::string GetRewardImagePath(int taskId);

    engine::Promise<void> EndTask(const UserStoryOfferTortoiseTask& task) { return SendTaskEndQuery(task.Id); }
    // The event window when the state asks for it, once the windows on screen have closed.
    void OpenMetaWindowIfNeed();
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    engine::Promise<void> TryToShowWindow(bool queue) override;

    using UserStoryOffer::CreateMapObject;
    // The sport camp.
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
    void AfterObjectCreate(UserStoryOffer& forOffer) override;

private:
    void RecomputeCurTask();
    // Saves the active state of the highest active task that the state has not reached.
    void UpdateMetaState();

    std::shared_ptr<UserStoryOfferAbstractTask> _curTask;
};
