#pragma once
// The zoo story offer ("zoo"): each task brings an animal to the zoo. A task's
// reward is taken from the home map: when it loads with a task active, the
// task's end is sent and waited for under the input lock, and the last one
// opens the academy and ends the offer on the server.

#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta2Task.h"

#include <memory>
#include <optional>

class Meta2Tutor;

class UserStoryOfferMeta2 : public UserStoryOffer {
public:
    static constexpr std::string_view TYPE = "zoo";
    static constexpr std::string_view CUT_SCENE_NAME = "user_story_offer_zoo_tutor";
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta2";
    // How long input stays locked after a task's end has been answered.
    static constexpr float TASK_END_HOLD_SECONDS = 2.5f;

    explicit UserStoryOfferMeta2(int id = 0) : UserStoryOffer(id) {}

    std::optional<ItemCount> Reward;
    // Resolved once the event's tutor exists.
    engine::Promise<void> TutorCreatePromise;
    // Made once the event's building stands on the home farm; its later parts run on other maps.
    std::shared_ptr<Meta2Tutor> Tutor;

    std::string ClassName() const override { return "UserStoryOfferMeta2"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;

    // The lowest-id task not complete, as of the last record with tasks.
    UserStoryOfferAbstractTask* CurTask() const override { return _curTask.get(); }
    int progressCount() const { return ProgressCount(); }
    bool HasAnyRewardToTake() const;
    bool NeedFocusObject() const override { return HasAnyRewardToTake(); }
    bool NeedTutor() const;
    // Some task is complete while its aviary is still locked.
    bool HasCompleteTaskWithLockedAviary() const;
    UserStoryOfferMeta2Task* GetTaskById(int id) const { return FindTask<UserStoryOfferMeta2Task>(id); }
    bool IsMetaIsland(int islandId) const override;

    // Ends the task on the server and waits; resolved at once for none.
    engine::Promise<void> EndTask(UserStoryOfferMeta2Task* task);
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    engine::Promise<void> TryToShowWindow(bool queue) override;

    using UserStoryOffer::CreateMapObject;
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
    void AfterObjectCreate(UserStoryOffer& forOffer) override;
    void OnMapLoaded(const UserMap& userMap) override;

private:
    void RecomputeCurTask();
    // The task end and the academy, played when the home farm loads.
    engine::Promise<void> PlayTaskEnd();
    engine::Promise<void> PlayFinal();
    // On the zoo map, once its windows are done: the tutorial's zoo part.
    void PlayZooTutor();

    std::shared_ptr<UserStoryOfferAbstractTask> _curTask;
};
