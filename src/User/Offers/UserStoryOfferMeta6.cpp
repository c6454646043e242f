/*
 * Drives the sixth meta event's offer from server record to reward. Update fills the tasks, picks
 * the current one and sets the counters before it announces the change.
 * EndCurrentTaskAndShowReward closes the windows, ends the task on the server and shows its
 * reward, in that order. Once the tasks are all complete, TryToShowPlayersWindow leads to
 * CheckFinal instead of the window. On the home farm AfterObjectCreate makes the Tutor and
 * resolves TutorCreatePromise, which OnMapLoaded hands to the chain that reopens the window on the
 * current task.
 */
#include "User/Offers/UserStoryOfferMeta6.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta6.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6.h"
#include "Static/Items/SkinItem.h"
#include "Tutors/Events/Meta6Tutor.h"
#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Map/UserMap.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int ITEMS_WINDOW_TYPE = 3;
constexpr float APPROACH_FAR_ZOOM = 1.0f;
constexpr float APPROACH_FAR_SECONDS = 1.5f;
constexpr float APPROACH_PAUSE_SECONDS = 0.5f;
constexpr float APPROACH_NEAR_ZOOM = 3.0f;
constexpr float APPROACH_NEAR_SECONDS = 1.0f;

} // namespace

engine::Promise<OfferIcon*> UserStoryOfferMeta6::GetIcon()
{
    return UserOffer::GetIcon<OfferIconMeta6>();
}

void UserStoryOfferMeta6::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferMeta6>(data);
    // The record may be partial: a missing Reward or Tasks leaves what an earlier update set.
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (record.Tasks) {
        for (const auto& [id, entry] : *record.Tasks) {
            FindOrAddTask<UserStoryOfferMeta6Task>(id, *this).Update(&entry);
        }
        CalculateCurTask();
    }
    // Comes after the tasks and before the event, so a listener reads counters that match the new
    // task states.
    UpdateCounters();
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserStoryOfferMeta6>(this));
    }
}

std::vector<UserStoryOfferMeta6Task*> UserStoryOfferMeta6::OrderedTasks() const
{
    std::vector<UserStoryOfferMeta6Task*> ordered;
    for (UserStoryOfferAbstractTask* task : TasksById()) {
        ordered.push_back(static_cast<UserStoryOfferMeta6Task*>(task));
    }
    return ordered;
}

void UserStoryOfferMeta6::CalculateCurTask()
{
    // Relies on the ascending order of TasksById: with task 1 complete and tasks 2 and 3 open, the
    // search stops at 2.
    const auto byId = TasksById();
    const auto open = std::find_if(byId.begin(), byId.end(), [](const auto* task) { return !task->IsComplete(); });
    _curTask = open != byId.end() ? *open : nullptr;
}

void UserStoryOfferMeta6::UpdateCounters()
{
    DoneTasks.SetValue(DoneCount());
    ActiveTasks.SetValue(ProgressCount());
}

void UserStoryOfferMeta6::EndCurrentTaskAndShowReward(UserStoryOfferMeta6Task* task)
{
    WindowsController* windows = Game::Windows();
    // A second press finds the task no longer active once its end has been applied, and then does
    // nothing.
    if (task == nullptr || !task->IsActive() || windows == nullptr) {
        return;
    }
    // The chain holds the offer itself, so it stays alive until the last step even if the player's
    // list drops it.
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    const int id = task->Id;
    windows->CloseAllScreensPromise("UserStoryOfferMeta6 EndCurrentTaskAndShowReward", false)
        .Then([self, id] {
            // Looked up by id after each wait instead of keeping the pointer, since the steps
            // before it take time. A task that is gone ends the sequence.
            const UserStoryOfferMeta6Task* ending = self->GetTaskById(id);
            return ending != nullptr ? self->EndTask(*ending) : MetaStoryOfferSteps::Ended();
        })
        .Then([self, id] {
            const UserStoryOfferMeta6Task* ended = self->GetTaskById(id);
            return ended != nullptr ? self->RewardProcess(*ended) : MetaStoryOfferSteps::Ended();
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> UserStoryOfferMeta6::EndTask(const UserStoryOfferMeta6Task& task)
{
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    // The counters are set again after the server's answer; a failed query skips this and passes
    // its rejection to the caller.
    return SendTaskEndQuery(task.Id).Then([self] { self->UpdateCounters(); });
}

engine::Promise<void> UserStoryOfferMeta6::RewardProcess(const UserStoryOfferMeta6Task& task)
{
    std::shared_ptr<::Entity> building = task.Entity;
    // A building in the extra reward wins over the task's own one, and the first entry alone
    // decides which shop opens.
    if (!task.RewardData.Entities.empty()) {
        building = task.RewardData.Entities.front().Entity();
    }
    // A building reward returns here, so neither the skin's hand nor the items window follows it.
    if (building != nullptr) {
        ShopScreen* shop = MetaStoryOfferSteps::OpenFreeShop(building);
        return shop != nullptr ? shop->ClosePromise() : engine::Promise<void>::Resolved();
    }
    if (const auto skin = MetaStoryOfferSteps::RewardSkin(task.Reward)) {
        // Started a frame later and not waited for, so the items window below can open in the same
        // call.
        Utils::NextFrame().Then([skin] { return ZoomAndHand(MetaStoryOfferSteps::SkinBuilding(*skin)); }).Done();
    }
    // HasItems can be true with an empty list, when the entries sent all lacked a key; no window
    // opens then.
    if (task.RewardData.HasItems && !task.RewardData.Items.empty()) {
        YouGotItemsWindow::Of(task.RewardData.Items, ITEMS_WINDOW_TYPE, nullptr, nullptr, nullptr, std::nullopt, true, true)
            .Done();
    }
    return MetaStoryOfferSteps::Ended();
}

engine::Promise<void> UserStoryOfferMeta6::CheckFinal()
{
    // Called too early or on an offer no longer available, this resolves quietly and sends
    // nothing.
    if (!IsAllComplete() || !IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    // The final shows after the server has accepted the end; a rejected query skips it and reaches
    // the caller.
    return SendEndQuery().Then([self](const std::shared_ptr<BaseApiResponse>&) { self->ShowFinal(); });
}

void UserStoryOfferMeta6::ShowFinal() const { MetaStoryOfferSteps::OpenTrainingBaseOnAnimal(Reward); }

// The saved step, not the tutorial object: that object is made only once the
// event's building stands on the home farm, and the window opens without it.
bool UserStoryOfferMeta6::WasTutor() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->Meta6TutorStep() > 0;
}

engine::Promise<void> UserStoryOfferMeta6::PlayStageTutor(int stage)
{
    // With no tutorial object the stage counts as played, so the caller goes on without it.
    return Tutor != nullptr ? Tutor->TutorWindow(stage) : engine::Promise<void>::Resolved();
}

engine::Promise<void> UserStoryOfferMeta6::ZoomAndHand(MapObject* target) { return MetaStoryOfferSteps::ZoomAndHand(target); }

engine::Promise<void> UserStoryOfferMeta6::ZoomToMapObject()
{
    // The lock and the unlock at the end must use this same key, so it is copied into the last
    // step.
    const std::string key(Meta6Tutor::KEY);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
    MapHome* home = ShownHome();
    const MapObjectStoryOffer* building = home != nullptr ? home->GetStoryOfferMapObject() : nullptr;
    IsoViewPort* viewPort = home != nullptr ? home->ViewPort.Get() : nullptr;
    // Stays resolved when there is no building or view port: the input is then unlocked without
    // any camera move.
    engine::Promise<void> approach = engine::Promise<void>::Resolved();
    if (building != nullptr && viewPort != nullptr) {
        // The handle is tested again after the pause, when the map may have closed, and the cell
        // is copied so that the building is not read later.
        const engine::Handle<IsoViewPort> camera(viewPort);
        const IsoCell tile = building->Position();
        // The whole approach takes about 3 seconds: 1.5 to zoom 1.0, a pause of 0.5, then 1.0 to
        // zoom 3.0 on the same cell.
        approach = viewPort->ZoomAndMove(APPROACH_FAR_ZOOM, tile, APPROACH_FAR_SECONDS)
                       .Then([] { return Utils::Wait(APPROACH_PAUSE_SECONDS); })
                       .Then([camera, tile] {
                           return camera ? camera->ZoomAndMove(APPROACH_NEAR_ZOOM, tile, APPROACH_NEAR_SECONDS)
                                         : engine::Promise<void>::Resolved();
                       });
    }
    // The input comes back whether or not the camera got there.
    return approach.Finally([key] {
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(key);
        }
    });
}

void UserStoryOfferMeta6::CacheResources() const
{
    // The cast gives null when there is no current task, which leaves the skin null and ends the
    // method below.
    const auto* task = dynamic_cast<const UserStoryOfferMeta6Task*>(CurTask());
    const auto skin = task != nullptr ? MetaStoryOfferSteps::RewardSkin(task->Reward) : nullptr;
    AssetsManager* assets = AssetsManager::Instance();
    const MapBase* map = Game::Map();
    // A farm always has its player's map, whose asset paths the skin needs.
    if (IsAllComplete() || !IsAvailable() || skin == nullptr || assets == nullptr || !assets->Loader || map == nullptr
        || !map->IsFarm()) {
        return;
    }
    assets->Loader->LoadAndCache<engine::Template>(map->UserMap().GetAssetPath(skin->ClassName)).Done();
    // A skin has one top picture for each of these storage types, found by the skin's model id.
    // The loads are not waited for.
    for (const std::string_view storage : {SkinItem::TYPE_SHED, SkinItem::TYPE_SILOS, SkinItem::TYPE_FISH_STORAGE}) {
        assets->Loader->LoadAndCache<engine::Sprite>("img/storage/" + std::string(storage) + "/" + skin->ModelId + "_top")
            .Done();
    }
}

engine::Promise<void> UserStoryOfferMeta6::TryToShowPlayersWindow()
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    const auto offer = offers != nullptr ? offers->GetByType<UserStoryOfferMeta6>() : nullptr;
    if (offer == nullptr || !offer->IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    if (offer->IsAllComplete()) {
        return offer->CheckFinal();
    }
    // The promise settles when the window closes, so a caller can wait for the player to finish
    // before it shows something else.
    StoryOfferMeta6Window* window = StoryOfferMeta6Window::Of();
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MapObjectStoryOffer& UserStoryOfferMeta6::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferMeta6>(map, userMapObject);
}

void UserStoryOfferMeta6::OnMapLoaded(const UserMap& userMap)
{
    UserStoryOffer::OnMapLoaded(userMap);
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // At step 0 the introduction is still to come and AfterObjectCreate starts it; reopening the
    // window here would get in its way.
    if (!MetaStoryOfferSteps::IsHomeFarmLoaded(userMap) || settings == nullptr || settings->Meta6TutorStep() <= 0) {
        return;
    }
    const MapBase* map = Game::Map();
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // TutorCreatePromise goes along because ReturnToCurrentTask reads the Tutor, which does not
    // exist before the event's building does. The last step holds the offer weakly and resolves if
    // it is gone.
    MetaStoryOfferSteps::RunReturnChain(std::string(CUT_SCENE_NAME),
        map != nullptr ? map->FinishedLoadingPromise : engine::Promise<void>::Resolved(), TutorCreatePromise, [self] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta6>(self.lock());
            return offer != nullptr ? offer->ReturnToCurrentTask() : engine::Promise<void>::Resolved();
        });
    CacheResources();
}

engine::Promise<void> UserStoryOfferMeta6::ReturnToCurrentTask()
{
    const UserStoryOfferAbstractTask* current = CurTask();
    const int step = Tutor != nullptr ? Tutor->GetTutorStep() : 0;
    // A task numbered below the tutorial's step does not reopen the window: at step 3 task 2 is
    // skipped and task 3 passes. Without a Tutor the step is 0, so this test holds nothing back.
    if (IsAllComplete() || current == nullptr || !current->IsActive() || current->Id < step) {
        return engine::Promise<void>::Resolved();
    }
    // The id is kept instead of the pointer, because the window opens only after the camera
    // approach.
    const int taskId = current->Id;
    return ZoomToMapObject().Then([taskId] {
        if (StoryOfferMeta6Window* window = StoryOfferMeta6Window::Of()) {
            window->MoveTo(taskId);
        }
    });
}

void UserStoryOfferMeta6::AfterObjectCreate(UserStoryOffer& forOffer)
{
    // Another offer's building, or one made while the home farm is not shown, must not create this
    // tutorial.
    if (&forOffer != this || ShownHome() == nullptr) {
        return;
    }
    Tutor = std::make_shared<Meta6Tutor>();
    // A later visit makes a new Tutor while the promise is already settled, and it must not be
    // resolved twice. Tutor is set first, so whoever waits on the promise finds it.
    if (TutorCreatePromise.IsPending()) {
        TutorCreatePromise.Resolve();
    }
    if (!Tutor->WasTutor()) {
        Tutor->Start();
    }
}
