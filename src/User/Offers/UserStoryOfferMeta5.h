#pragma once
// The fifth meta event's offer ("elephant"): numbered tasks on story islands
// whose rewards the player takes in the event's window, each shown first in
// its own reward window; the last one ends the offer and shows the final
// racing animal at once.

#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta5Task.h"

#include <memory>
#include <optional>
#include <vector>

class MapObject;
class Meta5Tutor;
class ShopScreen;

class UserStoryOfferMeta5 : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/OfferIconMeta5";
    static constexpr std::string_view TYPE = "elephant";
    static constexpr std::string_view CUT_SCENE_NAME = "user_story_offer_meta5_tutor";

    explicit UserStoryOfferMeta5(int id = 0) : UserStoryOffer(id) {}

    std::optional<ItemCount> Reward;
    // Made once the event's building stands on the home farm.
    std::shared_ptr<Meta5Tutor> Tutor;
    engine::Promise<void> TutorCreatePromise;

    std::string ClassName() const override { return "UserStoryOfferMeta5"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Left}; }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;

    // The lowest-numbered task not complete; none once all are.
    UserStoryOfferAbstractTask* CurTask() const override { return _curTask; }
    UserStoryOfferMeta5Task* GetTaskById(int id) const { return FindTask<UserStoryOfferMeta5Task>(id); }
    int progressCount() const { return ProgressCount(); }
    std::vector<UserStoryOfferMeta5Task*> OrderedTasks() const;
    bool HasAnyRewardToTake() const { return AnyTaskCanComplete(); }
    bool NeedFocusObject() const override { return HasAnyRewardToTake(); }
    bool IsMetaIsland(int islandId) const override { return HasTaskOnIsland(islandId); }
    // The introduction was never shown.
    bool NeedTutor() const;
    bool WasTutor() const;
    engine::Promise<void> PlayStageTutor(int stage);

    // The event window's take button: the task's reward window, then the task's
    // end on the server, its reward shown and, after the last, the offer's end.
    void EndCurrentTaskAndShowReward(int taskId);
    engine::Promise<void> EndTask(const UserStoryOfferMeta5Task& task) { return SendTaskEndQuery(task.Id); }
    // The shop on a free building, resolved once it is placed or the shop closed
    // without placing; else a hand on the building the reward names. Rejected
    // without an exception when there is nothing to show.
    engine::Promise<void> RewardProcess(const UserStoryOfferMeta5Task& task);
    engine::Promise<void> CheckFinal();
    void ShowFinal() const;
    static engine::Promise<void> ZoomAndHand(MapObject* target);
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
    void CalculateCurTask();
    engine::Promise<void> ReturnToCurrentTask() const;
    // Resolved once the building taken from the shop is placed, or the shop closed without a placement.
    static engine::Promise<void> WaitForPlacement(ShopScreen* shop);

    UserStoryOfferAbstractTask* _curTask = nullptr;
};
