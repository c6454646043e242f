#pragma once
// A story event offer of the player ("story_actions"): a chain of tasks, most
// of them played on story islands, and a building of its own on the home farm,
// placed once the offer's icon is on the HUD. The kinds keep their tasks in
// Tasks, applied from their records, and say how a task's end is sent.

#include "User/Offers/UserOfferDynamicContent.h"
#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class BaseApiResponse;
class MapBase;
class MapObjectStoryOffer;
class UserMap;
class UserMapObject;

class UserStoryOffer : public UserOfferDynamicContent {
public:
    explicit UserStoryOffer(int id = 0) : UserOfferDynamicContent(id) {}
    ~UserStoryOffer() override;

    bool IsStoryOffer() const override { return true; }
    std::string ClassName() const override { return "UserStoryOffer"; }
    // Stays after its end time until the server disables it.
    bool IsAvailable() const override { return !Removed(); }
    // "img/offers/story_offer_icon_" and the id.
    std::string GetOfferIconPath() const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    // Looked up among the story offers' groups, never the ordinary ones'.
    std::optional<GroupOfferData> Group() const override;
    void OnRemove() override { RemoveListeners(); }
    // The listeners need the made offer, so they are hung once it is created.
    void OnCreate() override;
    // "story_offer_title_" and the text key when the texts have it, else the id.
    std::string Title() const override;
    std::string Desc() const override;

    // The offer's building should draw the player's eye.
    virtual bool NeedFocusObject() const { return false; }
    // The offer's building on the home map's story offer plot, made from the plot's
    // model and bound to the offer; kinds with a building of their own make theirs.
    virtual MapObjectStoryOffer& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject);
    virtual void AddListeners();
    virtual void RemoveListeners();
    virtual void OnMapLoaded(const UserMap& userMap);
    // Places the building when the player's home farm is shown and the icon is on the HUD.
    virtual void CheckMap();
    // Told with the offer whose building was just made.
    virtual void AfterObjectCreate(UserStoryOffer& forOffer);
    virtual void ProcessResponse(int taskId, const BaseApiResponse& response);
    using UserOffer::TryToShowWindow;
    // Resolved once the kind's window has closed; the base has none.
    virtual engine::Promise<void> TryToShowWindow(bool queue);
    // One of the offer's tasks lies on that island.
    virtual bool IsMetaIsland(int islandId) const;

    // Ends the offer on the server; resolved with the applied answer.
    engine::Promise<std::shared_ptr<BaseApiResponse>> SendEndQuery();
    // Ends a task on the server and waits, the loader shown after half a second.
    engine::Promise<void> SendTaskEndQuery(int taskId);
    // Ends a task with the next batch, without waiting.
    void SendTaskEnd(int taskId);
    // The circus shares the plot with the zoo and is placed once the zoo offer is gone.
    void WaitForZooDelete(const IOfferIconTimerData* offer);

    // In the offer's order.
    std::vector<std::shared_ptr<UserStoryOfferAbstractTask>> Tasks;

    // The first task that is not complete; the last one once all are; none without tasks.
    virtual UserStoryOfferAbstractTask* CurTask() const;
    bool IsAllComplete() const;
    // Tasks complete or active.
    int ProgressCount() const;
    int CompleteCount() const;
    bool AnyTaskActive() const;
    bool AnyTaskCanComplete() const;
    // The current task lies on a story island that is not the active one: the player has to travel to go on.
    bool CurrentTaskIslandNeedActive() const;

protected:
    static constexpr float TASK_END_LOADER_DELAY = 0.5f;

    // A building of kind T with the plot entity's size and tiles, bound to this offer.
    template <class T>
    T& CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject);
    // The task of that id of kind T, made and appended when the offer has none.
    template <class T, class Owner>
    T& FindOrAddTask(int id, Owner& owner);
    // The task of kind T with that id; none when there is none.
    template <class T>
    T* FindTask(int id) const;
    // Throws std::out_of_range naming the id when the offer has no such task.
    template <class T>
    T& GetTaskOrThrow(int id) const;
    bool HasTaskOnIsland(int islandId) const;
    // The tasks in increasing id order.
    std::vector<UserStoryOfferAbstractTask*> TasksById() const;
    // The home map when it is the shown map.
    static class MapHome* ShownHome();
    // Holds the map's cut scene `cutScene` while `body` runs, which starts once
    // the start windows were shown, the scene may run, the tutor exists and the
    // window on screen has opened. The scene ends whatever `body` does.
    static void RunMapScene(const std::string& cutScene, const engine::Promise<void>& tutorCreated,
        std::function<engine::Promise<void>()> body);
    // Opens the window of class T; none when it cannot open.
    template <class T>
    static T* OpenWindow(std::function<void(T&)> action = nullptr);

private:
    void PlaceBuilding();
    std::string StoryText(std::string_view prefix) const;

    engine::Disposable _mapLoaded;
    engine::Disposable _zooRemoved;
};

template <class T>
T* UserStoryOffer::FindTask(int id) const
{
    const auto found = std::find_if(Tasks.begin(), Tasks.end(), [id](const auto& task) { return task->Id == id; });
    return found != Tasks.end() ? dynamic_cast<T*>(found->get()) : nullptr;
}

template <class T, class Owner>
T& UserStoryOffer::FindOrAddTask(int id, Owner& owner)
{
    if (T* task = FindTask<T>(id)) {
        return *task;
    }
    auto made = std::make_shared<T>(id, owner);
    Tasks.push_back(made);
    return *made;
}

template <class T>
T& UserStoryOffer::GetTaskOrThrow(int id) const
{
    if (T* task = FindTask<T>(id)) {
        return *task;
    }
    throw std::out_of_range("Task id=" + std::to_string(id) + " not found in the offer");
}

template <class T>
T* UserStoryOffer::OpenWindow(std::function<void(T&)> action)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<T>(false, std::move(action)) : nullptr;
}
