/*
 * Turns a task's type into an action. The constructor resolves the item and contract for the
 * production search; OnClickItem handles a story quest where the player is and sends the other
 * types to the farm, where Act chooses a building, the guests or the search. Steps that follow the
 * closing of screens capture values or handles rather than the controller, which may be gone by
 * then.
 */
#include "UI/FastSearch/TaskFastSearchController.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapPersOrderController.h"
#include "Map/Story/StoryController.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Entities/EntityConst.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

#include <string>

namespace {

// The character whose due order pays the item, standing on the home farm; none else.
MapObject* TaskSearchGuestOf(const Item* item)
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    const UserPersOrders* orders = Game::User != nullptr ? Game::User->PersOrders.get() : nullptr;
    // The cast gives null on a map other than the home farm, so this check also covers being
    // elsewhere.
    if (home == nullptr || orders == nullptr || item == nullptr || home->PersOrderController == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<UserPersOrder> order = orders->GetWithRewardItem(*item, false);
    // An order with time left yields no character, and GoToGuests then moves the camera instead.
    return order != nullptr && order->TimeLeft() == 0 ? home->PersOrderController->GetByUserPersOrder(*order) : nullptr;
}

} // namespace

TaskFastSearchController::TaskFastSearchController(std::shared_ptr<TaskFastSearchControllerData> taskData)
    : ItemsProductionFastSearchController(std::shared_ptr<::Item>()), TaskData(std::move(taskData))
{
    // The other methods read TaskData without a null check, so an empty task stands in for a
    // missing one.
    if (TaskData == nullptr) {
        TaskData = std::make_shared<TaskFastSearchControllerData>();
    }
    // An end_contract task without a contract list leaves both item and contract unset. With an
    // empty list the item is set and the contract is null.
    if (TaskData->IsEndContract() && TaskData->ContrArray) {
        _item = TaskData->Item;
        _contract = TaskData->ContrArray->empty() ? nullptr : TaskData->ContrArray->front();
    } else if (TaskData->IsEndDynContract()) {
        _item = TaskData->Item;
        const StaticData* data = Game::Static.get();
        if (TaskData->Entity != nullptr && data != nullptr && data->Contracts != nullptr) {
            // A dynamic task carries no list that is read here: its contract is found through the
            // entity the task names.
            _contract = data->Contracts->GetFirstByProductionBaseEntity(TaskData->Entity.get());
        }
    }
}

std::shared_ptr<TaskFastSearchController> TaskFastSearchController::OfData(const ServerOfferTaskData* data)
{
    return std::make_shared<TaskFastSearchController>(TaskFastSearchControllerData::OfData(data));
}

void TaskFastSearchController::OnClickItem(bool checkShopIfCanBuy)
{
    // This comes before OnUserFarm because the quests of an island are shown on that island, and
    // going to the farm first would leave it.
    if (TaskData->IsStoryEndQuest()) {
        ShowQuestsOrStoryMap();
        return;
    }
    // The offer's window may be gone once the farm shows: a copy of the task acts.
    OnUserFarm("the task " + TaskData->Type, [task = TaskData, checkShopIfCanBuy] {
        // The new controller runs the constructor again, so item and contract are resolved from
        // the task as it stands once the farm shows.
        TaskFastSearchController(task).Act(checkShopIfCanBuy);
    });
}

void TaskFastSearchController::Act(bool checkShopIfCanBuy)
{
    if (TaskData->IsCarOrder()) {
        GoToModel(EntityConst::ENTITY_ORDERS_BOARD);
    } else if (TaskData->IsTrainOrder()) {
        GoToModel(EntityConst::ENTITY_RAILWAY_STATION);
    } else if (TaskData->IsRssReward()) {
        GoToModel(EntityConst::ENTITY_MARKET);
    } else if (TaskData->IsTeletypeBuy()) {
        GoToModel(EntityConst::ENTITY_TELETYPE);
    } else if (TaskData->IsGuestOrder()) {
        GoToGuests();
    } else {
        // An unknown or empty type ends up here too, with no item or contract set by the
        // constructor.
        Search(checkShopIfCanBuy);
    }
}

void TaskFastSearchController::GoToModel(std::string_view modelId)
{
    MapBase* map = Game::Map();
    if (MapObject* object = map != nullptr ? map->GetObjectByEntityModelId(std::string(modelId)) : nullptr) {
        GoToObject(*object, true);
    }
}

void TaskFastSearchController::ShowQuestsOrStoryMap() const
{
    MapBase* map = Game::Map();
    // On island 3 a task for island 3 opens the quests; on island 4, or on the farm, the same task
    // opens the story map.
    if (map != nullptr && map->IsStory() && map->Id() == TaskData->IslandId) {
        CloseAllScreens(SHOW_QUESTS_TAG).Done([] {
            if (WindowsController* windows = Game::Windows()) {
                WindowsControllerExtension::OpenQuestsScreen(*windows);
            }
        });
        return;
    }
    CloseAllScreens(SHOW_STORY_MAP_TAG).Done([islandId = TaskData->IslandId] {
        UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
        StoryController::ShowMap(stories != nullptr ? &stories->GetUserStory(islandId) : nullptr, true);
    });
}

void TaskFastSearchController::GoToGuests() const
{
    MapBase* map = Game::Map();
    if (map == nullptr || !map->IsFarm()) {
        return;
    }
    // The guest is found before the screens close and kept by handle, so if it disappears
    // meanwhile the camera move takes over.
    const engine::Handle<MapObject> guest(TaskSearchGuestOf(TaskData->Item.get()));
    CloseAllScreens(GO_TO_GUESTS_TAG).Done([guest] {
        if (MapObject* target = guest.Get()) {
            target->OnClick();
        } else {
            GoToPoint(POINT_GUESTS).Done();
        }
    });
}

engine::Promise<void> TaskFastSearchController::GoToPoint(IsoCell cell)
{
    return CloseAllScreens(GO_TO_POINT_TAG).Then([cell] {
        // The map is read only after the screens have closed. Without a viewport the promise
        // resolves at once, so whoever waits on it is not left hanging.
        MapBase* map = Game::Map();
        IsoViewPort* viewPort = map != nullptr ? map->ViewPort.Get() : nullptr;
        return viewPort != nullptr ? viewPort->ZoomAndMove(POINT_ZOOM, cell, POINT_TIME) : engine::Promise<void>::Resolved();
    });
}
