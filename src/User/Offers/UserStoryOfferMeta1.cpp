/*
 * Drives the workshop offer: its tasks, its window, the camera moves and the tutorials on the home
 * and zoo maps. Making the building on the shown home map creates Tutor and resolves
 * TutorCreatePromise, which the cut scene started by OnMapLoaded waits for. The saved tutorial
 * step links the parts: at 0 the first tutorial is due, above 0 the home map plays the scene
 * instead, and NeedShowIntro compares it with task ids. Once all tasks are complete, opening the
 * offer points at the zoo entrance and no window appears.
 */
#include "User/Offers/UserStoryOfferMeta1.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Map/MapObjects/MapObjectZooEntrance.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferWorkshop.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "Tutors/Events/Meta1EndZooTutor.h"
#include "Tutors/Events/Meta1Tutor.h"
#include "Tutors/Events/MetaEventTutor.h"
#include "Tutors/TutorController.h"
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "User/Map/UserMap.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

int WorkshopTutorStep()
{
    // A missing player or missing settings also read as step 0, so a caller that must tell these
    // apart checks the settings itself, as NeedTutor does.
    return Game::User != nullptr && Game::User->Settings != nullptr ? Game::User->Settings->Meta1TutorStep() : 0;
}

std::shared_ptr<Entity> CatalogueEntity(const std::optional<int>& id)
{
    if (!id || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    return Game::Static->Entities->Get(*id);
}

template <class T>
void FocusWithHand(std::optional<float> handDuration)
{
    const MapBase* map = Game::Map();
    T* target = map != nullptr ? map->GetByType<T>() : nullptr;
    if (target == nullptr) {
        return;
    }
    // Focusing finishes later, and the object may have left the map by then. The handle is
    // therefore read again in the callback, and no hand is made when it yields nothing.
    const engine::Handle<MapObject> held(target);
    target->GetFocused().Done([held, handDuration] {
        if (auto* shown = dynamic_cast<T*>(held.Get())) {
            shown->CreateTutorHand(handDuration);
        }
    });
}

} // namespace

engine::Promise<OfferIcon*> UserStoryOfferMeta1::GetIcon()
{
    return UserOffer::GetIcon<StoryOfferIconMeta1>();
}

void UserStoryOfferMeta1::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferWorkshop>(data);
    if (!record.Tasks) {
        return;
    }
    std::vector<int> ids;
    for (const auto& [id, entry] : *record.Tasks) {
        ids.push_back(id);
    }
    // CurTask walks Tasks in stored order, so tasks new to the offer have to be appended by id: a
    // record listing 3, 1, 2 is stored as 1, 2, 3.
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        const auto& entry = record.Tasks->at(id);
        auto& task = FindOrAddTask<UserStoryOfferMeta1Task>(id, *this);
        if (entry.RewardEntityID) {
            task.RewardEntity = CatalogueEntity(entry.RewardEntityID);
        }
        // A key absent from the record keeps the task's present value, here and for the fields
        // around it.
        task.IslandId = entry.Island.value_or(task.IslandId);
        if (!entry.Status.empty()) {
            task.Status = entry.Status;
        }
        if (entry.RewardItem) {
            task.Reward = entry.RewardItem;
        }
    }
}

UserStoryOfferAbstractTask* UserStoryOfferMeta1::CurTask() const
{
    // Unlike the circus offer, this gives null once every task is complete, so callers must be
    // ready for no current task.
    const auto open = std::find_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return !task->IsComplete(); });
    return open != Tasks.end() ? open->get() : nullptr;
}

bool UserStoryOfferMeta1::NeedTutor() const
{
    // The explicit checks keep a missing player from counting as one who has not begun the
    // tutorial.
    return Game::User != nullptr && Game::User->Settings != nullptr && WorkshopTutorStep() == 0;
}

bool UserStoryOfferMeta1::NeedShowIntro(UserStoryOfferMeta1Task** task) const
{
    const int step = WorkshopTutorStep();
    // Searching from the end finds the latest completed task. With step 2, tasks 1 to 3 complete
    // and task 4 open, 4 is skipped and 3 is returned, since 3 >= 2. With step 4 nothing qualifies
    // and `task` is left untouched.
    for (auto it = Tasks.rbegin(); it != Tasks.rend(); ++it) {
        if ((*it)->IsComplete() && (*it)->Id >= step) {
            if (task != nullptr) {
                *task = dynamic_cast<UserStoryOfferMeta1Task*>(it->get());
            }
            return true;
        }
    }
    return false;
}

bool UserStoryOfferMeta1::HaveAnyRewardToTake() const
{
    // A completed task whose intro is still to be shown counts as a reward too, even when no task
    // can be handed in.
    return NeedShowIntro() || AnyTaskCanComplete();
}

std::string UserStoryOfferMeta1::GetRewardTitle(int taskId)
{
    return Game::Localize("meta1_item" + std::to_string(taskId) + "_title");
}

std::string UserStoryOfferMeta1::GetRewardDesc(int taskId)
{
    return Game::Localize("meta1_item" + std::to_string(taskId) + "_desc");
}

std::string UserStoryOfferMeta1::GetRewardImagePath(int taskId) const
{
    return GetFilePath("meta1_reward" + std::to_string(taskId));
}

bool UserStoryOfferMeta1::IsMetaIsland(int islandId) const { return HasTaskOnIsland(islandId); }

void UserStoryOfferMeta1::EndTask(UserStoryOfferMeta1Task& task)
{
    // The request leaves with the next batch and nobody waits for the answer. Marking the task
    // "end" locally lets CurTask move past it straight away.
    SendTaskEnd(task.Id);
    task.Complete();
}

// The window shows nothing and its buttons stay dead until it knows its offer.
StoryOfferMeta1Window* UserStoryOfferMeta1::OpenFilledWindow()
{
    return OpenWindow<StoryOfferMeta1Window>([this](StoryOfferMeta1Window& window) { window.Init(*this); });
}

// Null means either that the camera was sent to the zoo or that the window could not open;
// TryToShowWindow treats both as nothing to wait for.
StoryOfferMeta1Window* UserStoryOfferMeta1::OpenOrPointAtZoo()
{
    if (!IsAllComplete()) {
        return OpenFilledWindow();
    }
    MoveCameraToZooWithHand(ZOO_HAND_SECONDS);
    return nullptr;
}

void UserStoryOfferMeta1::TryOpenWindow(const std::optional<ServerLogsParams::Map>&) { OpenOrPointAtZoo(); }

engine::Promise<void> UserStoryOfferMeta1::TryToShowWindow(bool)
{
    StoryOfferMeta1Window* window = OpenOrPointAtZoo();
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void UserStoryOfferMeta1::MoveCameraToZooWithHand(std::optional<float> handDuration) const
{
    FocusWithHand<MapObjectZooEntrance>(handDuration);
}

void UserStoryOfferMeta1::MoveCameraToWorkshopWithHand(std::optional<float> handDuration) const
{
    FocusWithHand<MapObjectStoryOfferWorkshop>(handDuration);
}

MapObjectStoryOffer& UserStoryOfferMeta1::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    MapObjectStoryOfferWorkshop& workshop = CreateMapObject<MapObjectStoryOfferWorkshop>(map, userMapObject);
    // While the first tutorial is due, the building starts fully transparent; AfterObjectCreate
    // then starts that tutorial.
    if (NeedTutor()) {
        workshop.SetAlpha(0.0f);
    }
    return workshop;
}

void UserStoryOfferMeta1::AfterObjectCreate(UserStoryOffer& forOffer)
{
    // Tutor and its promise belong to this offer's own building on the shown home map, so other
    // buildings and other maps leave them alone.
    if (&forOffer != this || ShownHome() == nullptr) {
        return;
    }
    Tutor = std::make_shared<Meta1Tutor>();
    // Tutor is set before the promise resolves, so whatever waits on it finds the tutorial in
    // place. The pending check allows a later building to pass through here without resolving the
    // promise twice.
    if (TutorCreatePromise.IsPending()) {
        TutorCreatePromise.Resolve();
    }
    if (NeedTutor()) {
        Tutor->Start();
    }
}

void UserStoryOfferMeta1::OnMapLoaded(const UserMap& userMap)
{
    UserStoryOffer::OnMapLoaded(userMap);
    if (userMap.Area().IsZoo()) {
        CreateEndZooTutor();
        return;
    }
    // CurTask is null for a finished offer, so IsAllComplete is asked as well to let that case
    // through. At step 0 the scene is left out, because the first tutorial is started from
    // AfterObjectCreate.
    if ((CurTask() != nullptr || IsAllComplete()) && ShownHome() != nullptr && WorkshopTutorStep() > 0) {
        PlayTutorScene();
    }
}

void UserStoryOfferMeta1::CreateEndZooTutor()
{
    // The wait for the windows can outlast the offer. A weak pointer neither keeps a removed offer
    // alive nor leaves the callback with a dangling one; if the offer is gone, no tutorial is
    // made.
    const std::weak_ptr<UserOffer> self = weak_from_this();
    MetaEventTutor::WindowsSettled().Done(
        [self] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta1>(self.lock());
            if (offer == nullptr) {
                return;
            }
            auto tutor = std::make_shared<Meta1EndZooTutor>();
            offer->EndZooTutor = tutor;
            // The end request's answer removes this offer, and its field with it: the
            // tutorial controller keeps the running end until it ends, as it keeps every
            // running tutorial, and lets it go with the player. One refused or ended at
            // its making is not listed.
            TutorController* controller = Game::Tutor();
            // Only a tutorial whose promise is still pending is handed over, so one that finished
            // while being constructed is not started.
            if (controller != nullptr && tutor->TutorPromise.IsPending()) {
                controller->AddTutorAndStart(tutor);
            }
        },
        [](const std::exception_ptr&) {});
}

void UserStoryOfferMeta1::PlayTutorScene()
{
    const std::weak_ptr<UserOffer> self = weak_from_this();
    RunMapScene(std::string(CUT_SCENE_NAME), TutorCreatePromise, [self] {
        auto offer = std::static_pointer_cast<UserStoryOfferMeta1>(self.lock());
        // Activity is tested when the scene's body runs, not when the scene was requested, because
        // a task's state can change during the wait. The body resolves at once, so the scene does
        // not last until the window closes.
        if (offer != nullptr && offer->AnyTaskActive()) {
            offer->OpenFilledWindow();
        }
        return engine::Promise<void>::Resolved();
    });
}
