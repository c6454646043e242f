/*
 * Looks up which story entities can yield an item, picks the best placed object of those entities
 * on the island, and passes it on to be shown. A click runs through CheckByItems to GetMapObject,
 * which tries the entities that drop the item before those named by contracts. Each try feeds a
 * StoryNearestObjectSearch in fixed passes: gather, offer, a path wave if needed, then a last
 * resort. The passes are written twice, in NearestInSlices with yields and in NearestAtOnce
 * without, so a change to their order belongs in both. When the island yields nothing, a click
 * goes on to OnNothingOnIsland.
 */
#include "UI/FastSearch/ItemsStoryFastSearchController.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/DynamicLoadObjectCorrector.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "UI/FastSearch/StoryNearestObjectSearch.h"
#include "UI/FastSearch/StorySearchIsland.h"
#include "User/Map/Components/StaticComponents/UserMapStoryContractsStatic.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <stdexcept>

namespace {

using FoundObject = engine::Promise<engine::Handle<MapObject>>;

// Both catalogues are read from this model. Without a map it is null, and the entity lists built
// from it come back empty.
const UserMap* SceneModel()
{
    MapBase* map = Game::Map();
    return map != nullptr ? &map->UserMap() : nullptr;
}

// A frame at the target rate plus five frames a second.
int SearchFrameRate()
{
    // Without an application 60 is assumed, which gives 65. A target of -1 gives 4, and the lower
    // bound of 1 takes effect from -5 downwards.
    const engine::Application* application = engine::Application::Current();
    const int rate = application != nullptr ? application->TargetFrameRate() : 60;
    return std::max(1, rate + 5);
}

// The exception is caught inside NearestInSlices and becomes a rejection of the search's promise.
// It has to be repeated after waits, since the island can close in any frame between them.
void FailIfIslandGone(const StoryNearestObjectSearch& search)
{
    if (search.Island() == nullptr) {
        throw std::runtime_error("the island closed during the story item search");
    }
}

// The search, the entities and the result are taken by value because the routine goes on after its
// starter has returned. The result shares its state with the promise the caller already holds.
engine::Routine NearestInSlices(std::shared_ptr<StoryNearestObjectSearch> search,
    ItemsStoryFastSearchController::Entities entities, int targetFps, engine::RoutineRunner* host, FoundObject result)
{
    DynamicLoadObjectCorrector corrector(targetFps);
    corrector.Start();
    // The failure is kept instead of being handled in the catch block, so that the corrector is
    // stopped on both paths before the promise settles and its callbacks run.
    std::exception_ptr failure;
    try {
        for (const auto& entity : entities) {
            FailIfIslandGone(*search);
            const std::vector<MapObject*> objects = search->ObjectsOf(entity.get());
            // The raw pointers become handles before the first possible yield: an object may be
            // destroyed while the routine waits, and its handle then gives null instead of a
            // dangling pointer.
            const std::vector<engine::Handle<MapObject>> held(objects.begin(), objects.end());
            for (const auto& object : held) {
                // The budget is tested before each object, not once per entity, so an entity with
                // many objects is also spread over several frames.
                if (corrector.NeedBreak()) {
                    co_await engine::NextFrame{};
                }
                search->Gather(object.Get());
            }
        }
        for (const auto& object : search->Gathered()) {
            if (corrector.NeedBreak()) {
                co_await engine::NextFrame{};
            }
            search->Offer(object.Get());
        }
        if (corrector.NeedBreak()) {
            co_await engine::NextFrame{};
        }
        // The loops above may have waited many frames since the last check, and the wave is about
        // to start from the search's cells.
        FailIfIslandGone(*search);
        if (search->NeedsWave()) {
            // The test keeps the search alive for as long as the wave runs. The wave
            // is started outside the co_await: temporaries of a co_await expression
            // are not destroyed reliably by every compiler.
            const PathFinder::WaveTest test = search->WaveTest();
            engine::Promise<PathFinder::Wave> wave = PathFinder::GetWaveFromTargetsAsync(
                search->WaveStarts(), [search, test](IsoCell cell, int layer) { return test(cell, layer); }, targetFps,
                *host);
            co_await wave;
            // The wave itself takes frames, so the island is checked once more before its outcome
            // is used.
            FailIfIslandGone(*search);
        }
        // Last resorts are considered only when neither the offers nor the wave produced an
        // object, so they can't displace a regular find.
        if (search->Result() == nullptr) {
            for (const auto& object : search->Gathered()) {
                if (corrector.NeedBreak()) {
                    co_await engine::NextFrame{};
                }
                search->ConsiderLastResort(object.Get());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    corrector.Stop();
    if (failure) {
        result.Reject(failure);
    } else {
        // Finding nothing is a success with an empty handle. Only an exception rejects, and
        // callers rely on the difference to choose between the next search and the log.
        result.Resolve(engine::Handle<MapObject>(search->Result()));
    }
}

// The search at once: the same steps as the routine, without the yields.
MapObject* NearestAtOnce(StoryNearestObjectSearch& search, const ItemsStoryFastSearchController::Entities& entities)
{
    // No frame passes between these steps, so raw pointers serve where the routine needs handles,
    // and the island needs no repeated checks.
    for (const auto& entity : entities) {
        for (MapObject* object : search.ObjectsOf(entity.get())) {
            search.Gather(object);
        }
    }
    for (const auto& object : search.Gathered()) {
        search.Offer(object.Get());
    }
    // Whether a wave is needed is asked only after every gathered object has been offered, as in
    // the routine.
    if (search.NeedsWave()) {
        PathFinder::getWaveFromTargets(search.WaveStarts(), search.WaveTest());
    }
    if (search.Result() == nullptr) {
        for (const auto& object : search.Gathered()) {
            search.ConsiderLastResort(object.Get());
        }
    }
    return search.Result();
}

// The error is rethrown into a local try block because an exception_ptr gives no direct access to
// its message. A null pointer gets the general text.
void LogFailedSearch(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
        GameLogger::warning("[FastSearch] The story item search failed");
    } catch (const std::exception& exception) {
        GameLogger::warning(std::string("[FastSearch] The story item search failed: ") + exception.what());
    }
}

} // namespace

ItemsStoryFastSearchController::ItemsStoryFastSearchController(std::shared_ptr<Item> item, IsoCell centerPoint)
    : ItemsProductionFastSearchController(std::move(item)), _centerPoint(centerPoint)
{
}

ItemsStoryFastSearchController& ItemsStoryFastSearchController::SetNeedHomeHand(bool val)
{
    _needHomeHand = val;
    return *this;
}

void ItemsStoryFastSearchController::OnClickItem(bool)
{
    // Off a story island a click does nothing, not even the fallback. On one, CheckByItems(true)
    // both searches and starts the showing, so a found entity ends the click here. The shop flag
    // of the base class has no effect.
    if (StorySearchIsland::Current() == nullptr || CheckByItems(true) != nullptr) {
        return;
    }
    OnNothingOnIsland(_item, _needHomeHand);
}

void ItemsStoryFastSearchController::OnClickItemAsync()
{
    if (StorySearchIsland::Current() == nullptr) {
        return;
    }
    // The search object may be gone by the time the island answers.
    CheckByItemsAsync(true).Done(
        [item = _item, needHomeHand = _needHomeHand](const std::shared_ptr<::Entity>& entity) {
            if (entity == nullptr) {
                OnNothingOnIsland(item, needHomeHand);
            }
        },
        LogFailedSearch);
}

void ItemsStoryFastSearchController::OnNothingOnIsland(const std::shared_ptr<Item>& item, bool needHomeHand)
{
    // A story item ends here even when the home hand was asked for. A null item passes this test
    // and goes on to the fallbacks.
    if (item != nullptr && item->IsStoryItem()) {
        return;
    }
    if (needHomeHand) {
        GoToHomeHand();
    } else {
        // The temporary is of the base class itself, so this call runs the farm search and can't
        // come back to the override in this class.
        ItemsProductionFastSearchController(item).OnClickItem(false);
    }
}

void ItemsStoryFastSearchController::CalculateEntity()
{
    // The island takes precedence, and false keeps the look-up from closing screens or moving the
    // camera. The base version runs only when the island gave no entity.
    _entity = CheckByItems(false);
    if (_entity == nullptr) {
        ItemsProductionFastSearchController::CalculateEntity();
    }
}

std::shared_ptr<::Entity> ItemsStoryFastSearchController::CheckByItems(bool needGo)
{
    if (_item == nullptr || _item->Unsearchable) {
        return nullptr;
    }
    MapObject* found = GetMapObject(*_item, _centerPoint);
    return found != nullptr ? GoToStoryObject(*found, needGo) : nullptr;
}

engine::Promise<std::shared_ptr<::Entity>> ItemsStoryFastSearchController::CheckByItemsAsync(bool needGo)
{
    if (_item == nullptr || _item->Unsearchable) {
        return engine::Promise<std::shared_ptr<::Entity>>::Resolved(nullptr);
    }
    // The callback captures needGo alone, so it doesn't depend on this controller still existing.
    // The handle is resolved again because the object may have gone after the search settled.
    return GetMapObjectAsync(*_item, _centerPoint).Then([needGo](const engine::Handle<MapObject>& found) {
        MapObject* object = found.Get();
        return object != nullptr ? GoToStoryObject(*object, needGo) : std::shared_ptr<::Entity>();
    });
}

MapObject* ItemsStoryFastSearchController::GetMapObject(const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    if (item.Unsearchable) {
        return nullptr;
    }
    // A drop always wins over a contract, whatever the distance: an object that drops the item 40
    // cells away is chosen over a contract's building 2 cells away. Distance counts only within
    // one of the two searches.
    MapObject* found = GetByItemsOut(item, centerPoint, exceptOf);
    return found != nullptr ? found : GetByContract(item, centerPoint, exceptOf);
}

engine::Promise<engine::Handle<MapObject>> ItemsStoryFastSearchController::GetMapObjectAsync(
    const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    if (item.Unsearchable) {
        return FoundObject::Resolved(engine::Handle<MapObject>());
    }
    // The contract's buildings are read now: the item need not outlive the first search.
    Entities byContract = GetAllEntitiesByContract(item);
    // The second search starts only after the first has resolved with an empty handle. If the
    // first is rejected, this step is skipped and the rejection reaches the caller, so the
    // contracts are not tried.
    return GetByItemsOutAsync(item, centerPoint, exceptOf)
        .Then([byContract = std::move(byContract), centerPoint, exceptOf](const engine::Handle<MapObject>& found) {
            return found ? FoundObject::Resolved(found) : GetNearestByEntitiesAsync(byContract, centerPoint, exceptOf);
        });
}

MapObject* ItemsStoryFastSearchController::GetByItemsOut(const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    return GetNearestByEntities(GetAllEntitiesByItemsOut(item), centerPoint, exceptOf);
}

MapObject* ItemsStoryFastSearchController::GetByContract(const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    return GetNearestByEntities(GetAllEntitiesByContract(item), centerPoint, exceptOf);
}

engine::Promise<engine::Handle<MapObject>> ItemsStoryFastSearchController::GetByItemsOutAsync(
    const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    return GetNearestByEntitiesAsync(GetAllEntitiesByItemsOut(item), centerPoint, exceptOf);
}

engine::Promise<engine::Handle<MapObject>> ItemsStoryFastSearchController::GetByContractAsync(
    const Item& item, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    return GetNearestByEntitiesAsync(GetAllEntitiesByContract(item), centerPoint, exceptOf);
}

ItemsStoryFastSearchController::Entities ItemsStoryFastSearchController::GetAllEntitiesByItemsOut(const Item& item)
{
    const UserMap* model = SceneModel();
    const auto* catalogue = model != nullptr ? model->GetUserMapComponent<UserMapStoryEntitiesStatic>() : nullptr;
    Entities found;
    if (catalogue == nullptr) {
        return found;
    }
    for (const auto& [id, entity] : *catalogue->Entities.All) {
        // The test stops at the first matching drop, so an entity that lists the item twice is
        // still added once. Null entries of the catalogue are passed over.
        if (entity != nullptr && std::any_of(entity->OutItems.begin(), entity->OutItems.end(),
                                     [&item](const ItemCount& out) { return out.ItemId == item.Id; })) {
            found.push_back(entity);
        }
    }
    return found;
}

ItemsStoryFastSearchController::Entities ItemsStoryFastSearchController::GetAllEntitiesByContract(const Item& item)
{
    const UserMap* model = SceneModel();
    const auto* contracts = model != nullptr ? model->GetUserMapComponent<UserMapStoryContractsStatic>() : nullptr;
    const auto* catalogue = model != nullptr ? model->GetUserMapComponent<UserMapStoryEntitiesStatic>() : nullptr;
    Entities found;
    // Both catalogues are required: the contracts give only the id of a building, and the entity
    // for it comes from the other one.
    if (contracts == nullptr || catalogue == nullptr) {
        return found;
    }
    for (const auto& [id, contract] : *contracts->Contracts.All) {
        // An item handed out when the contract starts counts as much as one it yields otherwise.
        if (contract == nullptr || !(contract->Yields(item) || contract->YieldsOnStart(item))) {
            continue;
        }
        // A contract whose building the island's catalogue doesn't know adds nothing, so the list
        // never holds a null entity from here.
        if (auto entity = catalogue->Entities.Get(contract->ProductionEntityId)) {
            found.push_back(std::move(entity));
        }
    }
    return found;
}

MapObject* ItemsStoryFastSearchController::GetNearestByEntities(
    const Entities& entities, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    MapBase* island = StorySearchIsland::Current();
    if (island == nullptr) {
        return nullptr;
    }
    StoryNearestObjectSearch search(*island, centerPoint, exceptOf);
    return NearestAtOnce(search, entities);
}

engine::Promise<engine::Handle<MapObject>> ItemsStoryFastSearchController::GetNearestByEntitiesAsync(
    const Entities& entities, IsoCell centerPoint, const ExceptOf& exceptOf)
{
    MapBase* island = StorySearchIsland::Current();
    // A missing island resolves with none, just as the immediate search returns null. A missing
    // routine host below is a rejection instead, since no search could be made.
    if (island == nullptr) {
        return FoundObject::Resolved(engine::Handle<MapObject>());
    }
    engine::RoutineRunner* host = Utils::MainContainer();
    if (host == nullptr) {
        return FoundObject::Rejected(std::make_exception_ptr(std::logic_error("no routine host for the story item search")));
    }
    FoundObject result;
    // Shared ownership is needed because the routine and the wave's test both hold the search
    // after this method has returned.
    auto search = std::make_shared<StoryNearestObjectSearch>(*island, centerPoint, exceptOf);
    // The routine receives a copy of the promise and settles the one returned below through it.
    host->StartRoutine(NearestInSlices(std::move(search), entities, SearchFrameRate(), host, result));
    return result;
}
