#pragma once
// The circus story offer ("circus"): numbered tasks, each found on a story
// island with a poster, items to hand in and a reward, and a final reward.
// Once every task is done, the next opening ends the offer on the server.

#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferCircusTask.h"

#include <memory>
#include <optional>

class CircusTutor;

class UserStoryOfferCircus : public UserStoryOffer {
public:
    static constexpr std::string_view ICON_TEMPLATE = "Offers/StoryOfferIconCircus";
    static constexpr int USER_STORY_CHAPTER_ID = 3;

    explicit UserStoryOfferCircus(int id = 0) : UserStoryOffer(id) {}

    std::optional<ItemCount> Reward;

    std::string ClassName() const override { return "UserStoryOfferCircus"; }
    std::string PrefabName() const override { return std::string(ICON_TEMPLATE); }
    engine::Promise<OfferIcon*> GetIcon() override;
    void Update(const nlohmann::ordered_json& data) override;

    // The lowest-numbered task not complete, else the highest.
    UserStoryOfferAbstractTask* CurTask() const override;
    UserStoryOfferCircusTask* GetTaskById(int id) const { return FindTask<UserStoryOfferCircusTask>(id); }
    // Some task can be handed in.
    bool HaveAnyRewardToTake() const { return AnyTaskCanComplete(); }
    bool NeedFocusObject() const override { return HaveAnyRewardToTake(); }
    bool IsMetaIsland(int islandId) const override { return HasTaskOnIsland(islandId); }
    bool NeedTutor() const;
    engine::Promise<void> EndTask(const UserStoryOfferCircusTask& task) { return SendTaskEndQuery(task.Id); }
    // The circus window while tasks are left; else, while the offer stands, its end on the server.
    engine::Promise<void> TryToShowWindow(bool queue) override;
    // The icon's tap shows the window as TryToShowWindow does.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    using UserStoryOffer::CreateMapObject;
    MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject) override;
    // Makes the circus tutorial, which decides for itself whether it runs.
    void AfterObjectCreate(UserStoryOffer& forOffer) override;

private:
    std::shared_ptr<CircusTutor> _tutor;
};
