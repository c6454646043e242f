/*
 * Gives story offers their shared behaviour: texts, a building on the home map, task queries and
 * questions about task progress. OnCreate subscribes to map loads and checks the current map at
 * once; both paths meet in CheckMap, which waits for PromiseAdd and then places the building, or
 * first waits for the zoo offer to go. Server answers are applied to the game's data before the
 * returned promises settle. Much of this finishes later, so callbacks hold the offer weakly and
 * look it up again before they use it.
 */
#include "User/Offers/UserStoryOffer.h"

#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapLoader.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Map/MapObjects/MapObjectStoryOfferZoo.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/StoryOfferEndOperation.h"
#include "Network/Queries/Operations/Api/Offers/StoryOfferTaskEndOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "UI/ControlElements/Loader.h"
#include "UI/OffersController.h"
#include "UI/ServerWindowsController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/ServerDataUpdater.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

namespace {

QueryManager* Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

void ApplyAnswer(const BaseApiResponse& answer)
{
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(answer);
    }
}

} // namespace

// The callbacks hold only weak pointers, so they do not keep the offer from reaching this point;
// disposing here ends subscriptions that would otherwise outlive it.
UserStoryOffer::~UserStoryOffer()
{
    _mapLoaded.Dispose();
    _zooRemoved.Dispose();
}

std::string UserStoryOffer::GetOfferIconPath() const { return "img/offers/story_offer_icon_" + std::to_string(Id); }

std::optional<GroupOfferData> UserStoryOffer::Group() const
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->GroupsOffers != nullptr ? user->GroupsOffers->GetStoryOfferGroup(Id, Type)
                                                            : std::nullopt;
}

// Both last steps are needed: the listener covers maps loaded later, and the direct check covers a
// home map that is already shown when the offer arrives.
void UserStoryOffer::OnCreate()
{
    UserOfferDynamicContent::OnCreate();
    AddListeners();
    CheckMap();
}

// Prefers the offer's own translation key and falls back to the id when the key is unset or has no
// text. With id 7 and key "fair", the title is looked up as "story_offer_title_fair" first, then
// as "story_offer_title_7".
std::string UserStoryOffer::StoryText(std::string_view prefix) const
{
    if (TranslKey && Game::Localization != nullptr) {
        const std::string own = std::string(prefix) + *TranslKey;
        if (Game::Localization->ContainsKey(own)) {
            return Game::Localize(own);
        }
    }
    return Game::Localize(std::string(prefix) + std::to_string(Id));
}

std::string UserStoryOffer::Title() const { return StoryText("story_offer_title_"); }

std::string UserStoryOffer::Desc() const { return StoryText("story_offer_desc_"); }

MapObjectStoryOffer& UserStoryOffer::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    // The explicit type argument picks the template defined near the end of the file, so this is
    // not a call to itself.
    return CreateMapObject<MapObjectStoryOffer>(map, userMapObject);
}

void UserStoryOffer::AddListeners()
{
    // Clearing first keeps a repeated call from leaving two subscriptions. It also drops a pending
    // wait for the zoo offer.
    RemoveListeners();
    if (Game::MapLoader == nullptr) {
        return;
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    _mapLoaded = Game::MapLoader->MapLoadedEvent.Subscribe([self](const UserMap& userMap) {
        if (auto offer = std::static_pointer_cast<UserStoryOffer>(self.lock())) {
            offer->OnMapLoaded(userMap);
        }
    });
}

void UserStoryOffer::RemoveListeners()
{
    _mapLoaded.Dispose();
    _zooRemoved.Dispose();
}

void UserStoryOffer::OnMapLoaded(const UserMap&) { CheckMap(); }

// Gives the current map only if it is the player's home farm, else null, so callers treat a
// missing map and a wrong one alike.
MapHome* UserStoryOffer::ShownHome()
{
    // Asked from the map-loaded event too, which comes before the map is on screen.
    MapBase* map = Game::MapLoader != nullptr ? Game::MapLoader->Current() : nullptr;
    if (map == nullptr || !map->IsFarm() || !map->IsHome()) {
        return nullptr;
    }
    return dynamic_cast<MapHome*>(map);
}

void UserStoryOffer::CheckMap()
{
    MapHome* home = ShownHome();
    // Without a shared owner the weak pointer below would be empty, and shared_from_this in
    // PlaceBuilding would throw.
    if (home == nullptr || weak_from_this().expired()) {
        return;
    }
    const engine::Handle<MapHome> map(home);
    const std::weak_ptr<UserOffer> self = weak_from_this();
    // The promise may settle long after this call, when the map has been left or the offer
    // dropped. Both are therefore held without ownership and tested again inside.
    PromiseAdd.Done([map, self] {
        MapHome* shown = map.Get();
        auto offer = std::static_pointer_cast<UserStoryOffer>(self.lock());
        if (shown == nullptr || offer == nullptr || !shown->GetGameObject().ActiveInHierarchy()) {
            return;
        }
        const auto zoo = Game::User != nullptr && Game::User->Offers != nullptr
            ? Game::User->Offers->GetByType<UserStoryOfferMeta2>()
            : nullptr;
        // Only the circus waits, and only while a zoo offer is available; other story offers go
        // straight to placing.
        if (dynamic_cast<UserStoryOfferCircus*>(offer.get()) != nullptr && zoo != nullptr && zoo->IsAvailable()) {
            // CheckMap runs again on each map load, so an earlier wait is replaced rather than
            // doubled.
            offer->_zooRemoved.Dispose();
            offer->_zooRemoved = OffersController::OfferRemoveEvent.Subscribe(
                [self](const IOfferIconTimerData* removed) {
                    if (auto circus = std::static_pointer_cast<UserStoryOffer>(self.lock())) {
                        circus->WaitForZooDelete(removed);
                    }
                });
            return;
        }
        offer->PlaceBuilding();
    });
}

// Asks for the home map again, as the call can come from a removal event well after CheckMap.
// AfterObjectCreate runs only when the object was made; a failure is swallowed and leaves the
// offer without its building.
void UserStoryOffer::PlaceBuilding()
{
    MapHome* home = ShownHome();
    if (home == nullptr) {
        return;
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    home->CreateStoryOfferObject(std::static_pointer_cast<UserStoryOffer>(shared_from_this()))
        .Done(
            [self] {
                if (auto offer = std::static_pointer_cast<UserStoryOffer>(self.lock())) {
                    offer->AfterObjectCreate(*offer);
                }
            },
            [](const std::exception_ptr&) {});
}

void UserStoryOffer::WaitForZooDelete(const IOfferIconTimerData* offer)
{
    // The event reports removals of other offers too, so those are passed over. If the home map is
    // not shown, the subscription stays, and the next home load goes through CheckMap again.
    if (ShownHome() == nullptr || dynamic_cast<const UserStoryOfferMeta2*>(offer) == nullptr) {
        return;
    }
    // Ended before placing, so that one wait leads to one building.
    _zooRemoved.Dispose();
    PlaceBuilding();
}

void UserStoryOffer::AfterObjectCreate(UserStoryOffer&) {}

// The default ignores the task id and just applies the answer; SendTaskEndQuery calls it before
// its promise settles.
void UserStoryOffer::ProcessResponse(int, const BaseApiResponse& response) { ApplyAnswer(response); }

engine::Promise<void> UserStoryOffer::TryToShowWindow(bool) { return engine::Promise<void>::Resolved(); }

bool UserStoryOffer::IsMetaIsland(int) const
{
    GameLogger::warning("Need override");
    return false;
}

// Ends the whole offer on the server. The answer is applied before it is passed on, so a caller's
// next step sees the updated data. A null answer is passed on unapplied, and without a query
// manager the promise is rejected.
engine::Promise<std::shared_ptr<BaseApiResponse>> UserStoryOffer::SendEndQuery()
{
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Rejected();
    }
    return queries->RequestPromise(std::make_shared<StoryOfferEndOperation>(Id), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr) {
                ApplyAnswer(*answer);
            }
            return answer;
        });
}

engine::Promise<void> UserStoryOffer::SendTaskEndQuery(int taskId)
{
    QueryManager* queries = Queries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    engine::Promise<void> ended = queries->RequestPromise(std::make_shared<StoryOfferTaskEndOperation>(Id, taskId), true)
        .Then([self, taskId](const std::shared_ptr<BaseApiResponse>& answer) {
            auto offer = std::static_pointer_cast<UserStoryOffer>(self.lock());
            // If the offer is gone by now, the answer is not applied here, yet the promise still
            // resolves.
            if (offer != nullptr && answer != nullptr) {
                offer->ProcessResponse(taskId, *answer);
            }
        });
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(ended, TASK_END_LOADER_DELAY);
    }
    return ended;
}

// Sends the same operation as SendTaskEndQuery but gives the caller nothing to wait for: no
// loader, no ProcessResponse call, and failures are swallowed.
void UserStoryOffer::SendTaskEnd(int taskId)
{
    if (QueryManager* queries = Queries()) {
        queries->MultiRequest(std::make_shared<StoryOfferTaskEndOperation>(Id, taskId))
            .Catch([](const std::exception_ptr&) {});
    }
}

// Runs body in its turn after everything that could cover the map. The cut scene is requested at
// once; then the chain waits in order for the start windows, the scene, the tutor and the opening
// animation of the last open window. A missing map, window controller or open window counts as
// already done.
void UserStoryOffer::RunMapScene(const std::string& cutScene, const engine::Promise<void>& tutorCreated,
    std::function<engine::Promise<void>()> body)
{
    engine::Promise<void> sceneEnd;
    MapBase* map = Game::Map();
    const engine::Promise<void> sceneRuns = map != nullptr
        ? map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndAndRun(cutScene, sceneEnd, false)
        : engine::Promise<void>::Resolved();
    const auto* serverWindows = Game::ServerWindowsController.get();
    const engine::Promise<void> startWindows = serverWindows == nullptr || serverWindows->IsStartWindowsShowed()
        ? engine::Promise<void>::Resolved()
        : serverWindows->QueueDeferred();
    startWindows.Then([sceneRuns] { return sceneRuns; })
        .Then([tutorCreated] { return tutorCreated; })
        .Then([] {
            WindowsController* windows = Game::Windows();
            const auto open = windows != nullptr ? windows->OpenWindows() : std::vector<AbstractWindow*>{};
            return open.empty() ? engine::Promise<void>::Resolved() : open.back()->OpenAnimEndPromise();
        })
        .Then([body = std::move(body)] { return body(); })
        .Finally([sceneEnd]() mutable {
            // Finally runs after failures too, so whoever waits on sceneEnd is released even when
            // body or an earlier step was rejected. The test skips a promise that has already
            // settled.
            if (sceneEnd.IsPending()) {
                sceneEnd.Resolve();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// Takes the first incomplete task in list order, or the last task once all are complete. With
// tasks done, open, open it gives the second; with three done it gives the third; with none it
// gives null.
UserStoryOfferAbstractTask* UserStoryOffer::CurTask() const
{
    const auto open = std::find_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return !task->IsComplete(); });
    if (open != Tasks.end()) {
        return open->get();
    }
    return Tasks.empty() ? nullptr : Tasks.back().get();
}

// An empty task list counts as complete.
bool UserStoryOffer::IsAllComplete() const
{
    return std::all_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete(); });
}

// A task that is both complete and active counts once. With two complete, one active and two
// neither, this gives 3 while CompleteCount gives 2.
int UserStoryOffer::ProgressCount() const
{
    return static_cast<int>(std::count_if(
        Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete() || task->IsActive(); }));
}

int UserStoryOffer::CompleteCount() const
{
    return static_cast<int>(
        std::count_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete(); }));
}

bool UserStoryOffer::AnyTaskActive() const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsActive(); });
}

bool UserStoryOffer::AnyTaskCanComplete() const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsCanComplete(); });
}

bool UserStoryOffer::HasTaskOnIsland(int islandId) const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [islandId](const auto& task) { return task->IslandId == islandId; });
}

// True only when the current task has a story whose island is not active yet; no task or no story
// gives false.
bool UserStoryOffer::CurrentTaskIslandNeedActive() const
{
    const UserStoryOfferAbstractTask* task = CurTask();
    const ::UserStory* story = task != nullptr ? task->UserStory() : nullptr;
    return story != nullptr && !story->StoryProgress.IsActiveIsland();
}

// Sorts a separate list of pointers, because CurTask depends on the order of Tasks itself. The
// pointers are valid only while Tasks holds those tasks.
std::vector<UserStoryOfferAbstractTask*> UserStoryOffer::TasksById() const
{
    std::vector<UserStoryOfferAbstractTask*> sorted;
    for (const auto& task : Tasks) {
        sorted.push_back(task.get());
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
    return sorted;
}

// The body lives in this source file, so other files can use only the types instantiated
// explicitly below. A new building class needs its own line there, or its callers fail to link.
// The map object must carry an entity, which is dereferenced untested for the size and tiles.
template <class T>
T& UserStoryOffer::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    const Entity& entity = *userMapObject->Entity;
    T& building = map.CreateIsoObject<T>({entity.SizeX(), entity.SizeY()});
    building.AvailableTiles = entity.GetAvailableTiles();
    building.UpdateByUserMapObject(userMapObject, true, false);
    building.SetOffer(std::static_pointer_cast<UserStoryOffer>(shared_from_this()));
    return building;
}

// The kinds of the story offers that have a building of their own.
template MapObjectStoryOfferWorkshop& UserStoryOffer::CreateMapObject<MapObjectStoryOfferWorkshop>(
    MapBase&, const std::shared_ptr<UserMapObject>&);
template MapObjectStoryOfferZoo& UserStoryOffer::CreateMapObject<MapObjectStoryOfferZoo>(
    MapBase&, const std::shared_ptr<UserMapObject>&);
template MapObjectStoryOfferSportCamp& UserStoryOffer::CreateMapObject<MapObjectStoryOfferSportCamp>(
    MapBase&, const std::shared_ptr<UserMapObject>&);
