#pragma once
// The workshop story offer ("master"): a master's workshop on the home farm
// and tasks on story islands, taken one after another. Its tutorial runs
// before the event and again on the zoo map at its end.

#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta1Task.h"

#include <memory>
#include <optional>

class Meta1EndZooTutor;
class Meta1Tutor;
class StoryOfferMeta1Window;

class UserStoryOfferMeta1 final : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconMeta1";
    static constexpr std::string_view CUT_SCENE_NAME = "user_story_meta1_tutor";
    static constexpr int STORE_TASK_ID = 5;
    static constexpr float ZOO_HAND_SECONDS = 10.0f;

    explicit UserStoryOfferMeta1(int id = 0) : UserStoryOffer(id) {}

    // Resolved once the event's tutorial exists.
    engine::Promise<void> TutorCreatePromise;
    // The introduction, made when the workshop stands on the home farm.
    std::shared_ptr<Meta1Tutor> Tutor;
    // The end on the zoo map, made at each of its loads.
    std::shared_ptr<Meta1EndZooTutor> EndZooTutor;

    std::string ClassName() const override { return "UserStoryOfferMeta1"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    // Tasks are applied in increasing id order.
    void Update(const nlohmann::ordered_json& data) override;

    // The first task in list order that is not complete; none once all are.
    UserStoryOfferAbstractTask* CurTask() const override;
    int TaskProgress() const { return CompleteCount(); }
    // The event's opening tutorial is still to run.
    bool NeedTutor() const;
    // The last complete task from the tutorial's step on, whose intro is still to show.
    bool NeedShowIntro(UserStoryOfferMeta1Task** task = nullptr) const;
    bool HaveAnyRewardToTake() const;
    bool NeedFocusObject() const override { return HaveAnyRewardToTake(); }
    static std::string GetRewardTitle(int taskId);
    static std::string GetRewardDesc(int taskId);
    std::string GetRewardImagePath(int taskId) const;
    bool IsMetaIsland(int islandId) const override;
    // Throws std::out_of_range for an id the offer lacks.
    UserStoryOfferMeta1Task& GetTaskById(int id) const { return GetTaskOrThrow<UserStoryOfferMeta1Task>(id); }

    // Ends the task with the next batch and takes it as done at once.
    void EndTask(UserStoryOfferMeta1Task& task);
    // The window while tasks remain; else the hand at the zoo entrance.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    engine::Promise<void> TryToShowWindow(bool queue) override;
    void MoveCameraToZooWithHand(std::optional<float> handDuration = std::nullopt) const;
    void MoveCameraToWorkshopWithHand(std::optional<float> handDuration = std::nullopt) const;

    using UserStoryOffer::CreateMapObject;
    // The workshop, unseen until the opening tutorial brings it in.
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
    void AfterObjectCreate(UserStoryOffer& forOffer) override;
    void OnMapLoaded(const UserMap& userMap) override;

private:
    // The window while tasks remain; else the hand at the zoo entrance and none.
    StoryOfferMeta1Window* OpenOrPointAtZoo();
    StoryOfferMeta1Window* OpenFilledWindow();
    void PlayTutorScene();
    // Once the zoo map's windows are done, the end tutorial decides whether it runs.
    void CreateEndZooTutor();
};
