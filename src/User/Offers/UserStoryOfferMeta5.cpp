/*
 * Keeps the offer's tasks in step with server records and leads the player through each reward.
 * EndCurrentTaskAndShowReward is the main chain: reward window, closing of screens, end query,
 * RewardProcess, then CheckFinal, which ends the offer once all tasks are complete. RewardProcess
 * either waits until a building from the shop is placed or points at a building on the map. When
 * the home farm loads after the tutorial has begun, the offer's window is brought back to the
 * current task. Steps such as the zoom and the free shop come from MetaStoryOfferSteps.
 */
#include "User/Offers/UserStoryOfferMeta5.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta5.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta5.h"
#include "Tutors/Events/Meta5Tutor.h"
#include "UI/HUD/Offers/OfferIconMeta5.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/StoryOffers/Meta5RewardWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Disposable.h"
#include "engine/json/Mapper.h"
#include "engine/scene/Handle.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// One wait for a building taken from the shop: the shop's close and the
// start of a placement are watched until the wait is over.
struct Meta5Placement {
    engine::Promise<void> Done;
    engine::Disposable Closes;
    engine::Disposable BuildStart;

    // Reached from the shop's close or from the frame-by-frame wait. Both watches end together,
    // and the pending check keeps Done from being resolved twice.
    void Finish()
    {
        Closes.Dispose();
        BuildStart.Dispose();
        if (Done.IsPending()) {
            Done.Resolve();
        }
    }
};

// Once a frame until the held building leaves edit mode or is gone.
void WaitUntilMeta5Placed(const std::shared_ptr<Meta5Placement>& placement, const engine::Handle<MapObject>& held)
{
    const MapObject* building = held.Get();
    // A building that is gone ends the wait just like one that was placed; whoever waits on Done
    // cannot tell the two apart.
    if (building == nullptr || !building->IsEditing) {
        placement->Finish();
        return;
    }
    Utils::NextFrame().Done([placement, held] { WaitUntilMeta5Placed(placement, held); });
}

} // namespace

engine::Promise<OfferIcon*> UserStoryOfferMeta5::GetIcon()
{
    return UserOffer::GetIcon<OfferIconMeta5>();
}

void UserStoryOfferMeta5::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferMeta5>(data);
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (record.Tasks) {
        for (const auto& [id, entry] : *record.Tasks) {
            // Each task takes over its own entry, so the current task is worked out only after the
            // loop, when all statuses are in.
            FindOrAddTask<UserStoryOfferMeta5Task>(id, *this).Update(&entry);
        }
        CalculateCurTask();
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserStoryOfferMeta5>(this));
    }
}

void UserStoryOfferMeta5::CalculateCurTask()
{
    const auto byId = TasksById();
    // Takes the first open task in the order TasksById gives: with 1 complete and 2 and 3 open,
    // that is 2. When none is open the current task becomes null.
    const auto open = std::find_if(byId.begin(), byId.end(), [](const auto* task) { return !task->IsComplete(); });
    _curTask = open != byId.end() ? *open : nullptr;
}

std::vector<UserStoryOfferMeta5Task*> UserStoryOfferMeta5::OrderedTasks() const
{
    std::vector<UserStoryOfferMeta5Task*> ordered;
    for (UserStoryOfferAbstractTask* task : TasksById()) {
        // The unchecked cast relies on every task of this offer being a UserStoryOfferMeta5Task,
        // the type Update adds; adding another type would break it.
        ordered.push_back(static_cast<UserStoryOfferMeta5Task*>(task));
    }
    return ordered;
}

bool UserStoryOfferMeta5::NeedTutor() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Without settings both this and WasTutor are false, so one is not simply the opposite of the
    // other.
    return settings != nullptr && settings->Meta5TutorStep() == 0;
}

// The saved step, as for NeedTutor: the tutorial object exists only once the
// event's building stands on the home farm.
bool UserStoryOfferMeta5::WasTutor() const
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    return settings != nullptr && settings->Meta5TutorStep() > 0;
}

engine::Promise<void> UserStoryOfferMeta5::PlayStageTutor(int stage)
{
    return Tutor != nullptr ? Tutor->TutorWindow(stage) : engine::Promise<void>::Resolved();
}

void UserStoryOfferMeta5::EndCurrentTaskAndShowReward(int taskId)
{
    const UserStoryOfferMeta5Task* task = GetTaskById(taskId);
    // Only an active task may be ended, so a call for an unknown, complete or not yet active task
    // shows no reward and sends no query.
    if (task == nullptr || !task->IsActive()) {
        return;
    }
    // A strong pointer, unlike the weak one in OnMapLoaded: it keeps the offer alive until the
    // reward chain is over.
    const auto self = std::static_pointer_cast<UserStoryOfferMeta5>(shared_from_this());
    Meta5RewardWindow::Of(task)
        .Then([] {
            WindowsController* windows = Game::Windows();
            // Screens are closed before the query and the reward step, since the latter opens the
            // shop or moves to a building on the map.
            return windows != nullptr ? windows->CloseAllScreensPromise("Meta5", false) : engine::Promise<void>::Resolved();
        })
        .Then([self, taskId] { return self->SendTaskEndQuery(taskId); })
        .Then([self, taskId] {
            // Looked up again by id, so that no task pointer is carried across the wait for the
            // server.
            const UserStoryOfferMeta5Task* ended = self->GetTaskById(taskId);
            return ended != nullptr ? self->RewardProcess(*ended) : MetaStoryOfferSteps::Ended();
        })
        .Then([self] { return self->CheckFinal(); })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> UserStoryOfferMeta5::RewardProcess(const UserStoryOfferMeta5Task& task)
{
    // The first kind of reward found decides: a building to place comes before a skin, and a skin
    // before the action list. A task with both a building and a skin therefore only waits for the
    // placement.
    if (task.Entity != nullptr) {
        return WaitForPlacement(MetaStoryOfferSteps::OpenFreeShop(task.Entity));
    }
    if (const auto skin = MetaStoryOfferSteps::RewardSkin(task.Reward)) {
        return ZoomAndHand(MetaStoryOfferSteps::SkinBuilding(*skin));
    }
    if (!task.ActionList) {
        return MetaStoryOfferSteps::Ended();
    }
    const MapBase* map = Game::Map();
    // Only the first entry of the list picks the building to point at.
    return ZoomAndHand(map != nullptr ? map->GetObjectByEntityModelId(task.ActionList->begin()->first) : nullptr);
}

// The wait can end in two ways: the shop closes with no placement under way, or a building taken
// from it leaves edit mode. Without a shop or a windows controller there is nothing to watch, and
// it resolves at once.
engine::Promise<void> UserStoryOfferMeta5::WaitForPlacement(ShopScreen* shop)
{
    WindowsController* windows = Game::Windows();
    MapBase* map = Game::Map();
    if (shop == nullptr || windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto placement = std::make_shared<Meta5Placement>();
    EditorController* editor = map != nullptr ? map->Editor.get() : nullptr;
    const engine::Handle<AbstractWindow> shopWindow(shop);
    placement->Closes = windows->WindowClosedEvent.Subscribe([placement, shopWindow](AbstractWindow* closed) {
        // The event reports every window that closes, so others are passed over and the watch goes
        // on.
        if (closed != shopWindow.Get()) {
            return;
        }
        placement->Closes.Dispose();
        const MapBase* shown = Game::Map();
        // A shop that closes while the editor is working does not end the wait; the building being
        // placed does, through the BuildStart watch. With no map or an idle editor the player left
        // without building, so the wait is over.
        if (shown == nullptr || shown->Editor == nullptr || !shown->Editor->IsWorking()) {
            placement->Finish();
        }
    });
    if (editor != nullptr) {
        placement->BuildStart = editor->OnStartBuildFromShopEvent.Subscribe([placement, editor](MapObject*) {
            placement->BuildStart.Dispose();
            MapEditorTouchController* touch = editor->TouchController.Get();
            // What is followed is the object held by the touch controller, not the event's
            // argument. If nothing is held, the handle is empty and the wait finishes on its first
            // check.
            WaitUntilMeta5Placed(placement, engine::Handle<MapObject>(touch != nullptr ? touch->HeldObject() : nullptr));
        });
    }
    return placement->Done;
}

engine::Promise<void> UserStoryOfferMeta5::CheckFinal()
{
    // Called after each reward and from TryToShowPlayersWindow, so it must pass quietly while
    // tasks remain or once the offer is no longer available.
    if (!IsAllComplete() || !IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    const auto self = std::static_pointer_cast<UserStoryOfferMeta5>(shared_from_this());
    // The final is shown only after the server has answered the end query.
    return SendEndQuery().Then([self](const std::shared_ptr<BaseApiResponse>&) { self->ShowFinal(); });
}

void UserStoryOfferMeta5::ShowFinal() const
{
    GameLogger::warning("FINAL META 5");
    MetaStoryOfferSteps::OpenTrainingBaseOnAnimal(Reward);
}

engine::Promise<void> UserStoryOfferMeta5::ZoomAndHand(MapObject* target) { return MetaStoryOfferSteps::ZoomAndHand(target); }

engine::Promise<void> UserStoryOfferMeta5::TryToShowPlayersWindow()
{
    const UserOffers* offers = Game::User != nullptr ? Game::User->Offers.get() : nullptr;
    const auto offer = offers != nullptr ? offers->GetByType<UserStoryOfferMeta5>() : nullptr;
    if (offer == nullptr || !offer->IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    // A complete offer gets its end sent here in place of the window, which covers an end that an
    // earlier chain did not reach.
    if (offer->IsAllComplete()) {
        return offer->CheckFinal();
    }
    StoryOfferMeta5Window* window = StoryOfferMeta5Window::Of();
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MapObjectStoryOffer& UserStoryOfferMeta5::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferMeta5>(map, userMapObject);
}

void UserStoryOfferMeta5::OnMapLoaded(const UserMap& userMap)
{
    UserStoryOffer::OnMapLoaded(userMap);
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // At step 0 the opening tutorial is still due and AfterObjectCreate starts it, so the return
    // to the current task is left out.
    if (!MetaStoryOfferSteps::IsHomeFarmLoaded(userMap) || settings == nullptr || settings->Meta5TutorStep() <= 0) {
        return;
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    MetaStoryOfferSteps::RunReturnChain(
        std::string(CUT_SCENE_NAME), engine::Promise<void>::Resolved(), TutorCreatePromise, [self] {
            auto offer = std::static_pointer_cast<UserStoryOfferMeta5>(self.lock());
            return offer != nullptr ? offer->ReturnToCurrentTask() : engine::Promise<void>::Resolved();
        });
}

engine::Promise<void> UserStoryOfferMeta5::ReturnToCurrentTask() const
{
    const UserStoryOfferAbstractTask* current = CurTask();
    const int step = Tutor != nullptr ? Tutor->GetTutorStep() : 0;
    // Tasks below the tutorial's step do not bring up the window: at step 3 an active task 2 is
    // passed over, while 3 or 4 opens it. Without a tutor the step counts as 0.
    if (!IsAllComplete() && current != nullptr && current->IsActive() && current->Id >= step) {
        if (StoryOfferMeta5Window* window = StoryOfferMeta5Window::Of()) {
            window->MoveTo(current->Id);
        }
    }
    // Resolves without waiting for the window to close, so the return chain is not held up by it.
    return engine::Promise<void>::Resolved();
}

void UserStoryOfferMeta5::AfterObjectCreate(UserStoryOffer& forOffer)
{
    if (&forOffer != this || ShownHome() == nullptr) {
        return;
    }
    // The tutor must be set before the promise resolves, because ReturnToCurrentTask reads its
    // step and would otherwise fall back to 0.
    Tutor = std::make_shared<Meta5Tutor>();
    if (TutorCreatePromise.IsPending()) {
        TutorCreatePromise.Resolve();
    }
    if (NeedTutor()) {
        Tutor->Start();
    }
}
