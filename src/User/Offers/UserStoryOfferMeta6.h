#pragma once
// The sixth meta event's offer ("tiger"): numbered tasks on story islands whose
// rewards the player takes in the event's window, and a final racing animal
// once every task is taken. The number of its tasks under way shows on its
// building.

#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta6Task.h"

#include "engine/core/Reactive.h"

#include <memory>
#include <optional>

class MapObject;
class Meta6Tutor;

class UserStoryOfferMeta6 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta6";
    static constexpr std::string_view TYPE = "tiger";
    static constexpr std::string_view CUT_SCENE_NAME = "user_story_offer_meta6_tutor";

    explicit UserStoryOfferMeta6(int id = 0) : UserStoryOffer(id) {}

    std::optional<ItemCount> Reward;
    // Made once the event's building stands on the home farm.
    std::shared_ptr<Meta6Tutor> Tutor;
    engine::Promise<void> TutorCreatePromise;
    engine::ReactiveProperty<int> DoneTasks{0};
    engine::ReactiveProperty<int> ActiveTasks{0};

    std::string ClassName() const override { return "UserStoryOfferMeta6"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Left}; }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;

    // The lowest-numbered task not complete; none once all are.
    UserStoryOfferAbstractTask* CurTask() const override { return _curTask; }
    UserStoryOfferMeta6Task* GetTaskById(int id) const { return FindTask<UserStoryOfferMeta6Task>(id); }
    // The tasks in ascending id.
    std::vector<UserStoryOfferMeta6Task*> OrderedTasks() const;
    int DoneCount() const { return CompleteCount(); }
    bool HasAnyRewardToTake() const { return AnyTaskCanComplete(); }
    bool NeedFocusObject() const override { return HasAnyRewardToTake(); }
    bool IsMetaIsland(int islandId) const override { return HasTaskOnIsland(islandId); }
    bool WasTutor() const;
    // The event window's stage tutorial; resolved at once for a stage already shown.
    engine::Promise<void> PlayStageTutor(int stage);

    // The event window's take button: the windows close, the task ends on the server, its reward shows.
    void EndCurrentTaskAndShowReward(UserStoryOfferMeta6Task* task);
    engine::Promise<void> EndTask(const UserStoryOfferMeta6Task& task);
    // The shop on a free building reward, else the items window; rejected without an
    // exception once shown, which ends the sequence.
    engine::Promise<void> RewardProcess(const UserStoryOfferMeta6Task& task);
    // Ends the offer on the server once every task is taken.
    engine::Promise<void> CheckFinal();
    void ShowFinal() const;
    static engine::Promise<void> ZoomAndHand(MapObject* target);
    // The slow camera approach to the event's building, the input locked meanwhile.
    engine::Promise<void> ZoomToMapObject();
    // Loads the current task's skin reward ahead: its building and storage pictures.
    void CacheResources() const;
    // The player's offer: its end once all is taken, else its window.
    static engine::Promise<void> TryToShowPlayersWindow();
    engine::Promise<void> TryToShowWindow(bool) override { return TryToShowPlayersWindow(); }
    // Its icon's click.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>&) override { TryToShowPlayersWindow().Done(); }

    using UserStoryOffer::CreateMapObject;
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
    // Back on the home farm, the event's window opens again on the current task.
    void OnMapLoaded(const UserMap& userMap) override;
    void AfterObjectCreate(UserStoryOffer& forOffer) override;

private:
    engine::Promise<void> ReturnToCurrentTask();

    void CalculateCurTask();
    void UpdateCounters();

    UserStoryOfferAbstractTask* _curTask = nullptr;
};
