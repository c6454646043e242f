#include "User/Offers/UserStoryOfferMeta6.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta6.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferMeta6.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/HUD/Offers/OfferIconMeta6.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int ITEMS_WINDOW_TYPE = 3;

engine::Promise<void> Ended() { return engine::Promise<void>::Rejected(nullptr); }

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
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (record.Tasks) {
        for (const auto& [id, entry] : *record.Tasks) {
            FindOrAddTask<UserStoryOfferMeta6Task>(id, *this).Update(&entry);
        }
        CalculateCurTask();
    }
    UpdateCounters();
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserStoryOfferMeta6>(this));
    }
}

void UserStoryOfferMeta6::CalculateCurTask()
{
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
    if (task == nullptr || !task->IsActive() || windows == nullptr) {
        return;
    }
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    const int id = task->Id;
    windows->CloseAllScreensPromise("UserStoryOfferMeta6 EndCurrentTaskAndShowReward", false)
        .Then([self, id] {
            const UserStoryOfferMeta6Task* ending = self->GetTaskById(id);
            return ending != nullptr ? self->EndTask(*ending) : Ended();
        })
        .Then([self, id] {
            const UserStoryOfferMeta6Task* ended = self->GetTaskById(id);
            return ended != nullptr ? self->RewardProcess(*ended) : Ended();
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> UserStoryOfferMeta6::EndTask(const UserStoryOfferMeta6Task& task)
{
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    return SendTaskEndQuery(task.Id).Then([self] { self->UpdateCounters(); });
}

engine::Promise<void> UserStoryOfferMeta6::RewardProcess(const UserStoryOfferMeta6Task& task)
{
    std::shared_ptr<::Entity> building = task.Entity;
    if (!task.RewardData.Entities.empty()) {
        building = task.RewardData.Entities.front().Entity();
    }
    WindowsController* windows = Game::Windows();
    if (building != nullptr && windows != nullptr) {
        const auto item = ShopItemEntity::FakeShopItem(building);
        WindowsControllerExtension::OpenShopScreen(*windows, item.get());
        ShopScreen* shop = windows->ScreenChange<ShopScreen>(false, [item](ShopScreen& screen) { screen.Init(item.get()); });
        return shop != nullptr ? shop->ClosePromise() : engine::Promise<void>::Resolved();
    }
    if (task.RewardData.HasItems) {
        YouGotItemsWindow::Of(task.RewardData.Items, ITEMS_WINDOW_TYPE, nullptr, nullptr, nullptr, std::nullopt, true, true)
            .Done();
    }
    return Ended();
}

engine::Promise<void> UserStoryOfferMeta6::CheckFinal()
{
    if (!IsAllComplete() || !IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    const auto self = std::static_pointer_cast<UserStoryOfferMeta6>(shared_from_this());
    return SendEndQuery().Then([self](const std::shared_ptr<BaseApiResponse>&) { self->ShowFinal(); });
}

void UserStoryOfferMeta6::ShowFinal() const
{
    // The training base is not built yet: the final animal waits there for it.
    GameLogger::info("[UserStoryOfferMeta6] The final reward waits in the training base");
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
    StoryOfferMeta6Window* window = OpenWindow<StoryOfferMeta6Window>();
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MapObjectStoryOffer& UserStoryOfferMeta6::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferMeta6>(map, userMapObject);
}
