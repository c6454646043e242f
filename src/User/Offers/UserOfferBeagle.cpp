#include "User/Offers/UserOfferBeagle.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/Offers/MapOfferBeagle.h"
#include "Map/Offers/MapOfferController.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferBuyOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBeagle.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Offers/BeagleRewardRequest.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

std::shared_ptr<Entity> BeagleOfferEntity(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

// An empty array clears the cell; one that is not an [x, y] pair is malformed and changes nothing.
void ApplyBeagleOfferCell(const std::optional<std::vector<int>>& xy, std::optional<UserOfferBeagle::Cell>& cell)
{
    if (!xy) {
        return;
    }
    if (xy->empty()) {
        cell.reset();
    } else if (xy->size() == 2) {
        cell = UserOfferBeagle::Cell{(*xy)[0], (*xy)[1]};
    } else {
        engine::Log::Write(engine::LogLevel::Warning,
            "Beagle offer cell with " + std::to_string(xy->size()) + " values ignored");
    }
}

QueryManager* BeagleOfferQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

} // namespace

UserOfferBeagle::UserOfferBeagle(int id) : UserOfferDynamicContent(id) {}

bool UserOfferBeagle::IsAvailable() const
{
    return UserOffer::IsAvailable() && !IsBough() && !ChestPos && BeaglePos;
}

std::int64_t UserOfferBeagle::OpenTimeLeft() const { return std::max<std::int64_t>(0, OpenTime - GameTime::Now()); }

void UserOfferBeagle::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    const auto record = engine::json::FromJson<ServerOfferBeagle>(data);
    if (record.Pet) {
        BeagleEntity = BeagleOfferEntity(*record.Pet);
    }
    if (record.Chest) {
        ChestEntity = BeagleOfferEntity(*record.Chest);
    }
    ApplyBeagleOfferCell(record.PetPos, BeaglePos);
    ApplyBeagleOfferCell(record.ChestPos, ChestPos);
    ApplyBeagleOfferCell(record.BuyPos, BuyPos);
    if (record.Area) {
        AreaId = record.Area;
    }
    if (record.Status) {
        Status = *record.Status;
    }
    if (record.Sale) {
        Sale = record.Sale;
    }
    if (record.Price) {
        Price = *record.Price;
    }
    if (record.FreeBuy) {
        FreeBuy = *record.FreeBuy;
    }
    if (record.Messages) {
        BubbleMessages = *record.Messages;
    }
    if (record.MessageDelay) {
        MessageDelay = *record.MessageDelay;
    }
    if (record.OpenTime) {
        OpenTime = *record.OpenTime;
    }
    if (record.OpenPrice) {
        OpenPrice = *record.OpenPrice;
    }
    if (record.OpenAdvertId) {
        OpenAdvertId = record.OpenAdvertId;
    }
    if (record.Reward) {
        Reward = *record.Reward;
    }
    if (record.RewardEntity) {
        RewardEntity = *record.RewardEntity;
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBeagle>(this));
    }
}

void UserOfferBeagle::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/)
{
    if (auto mapOffer = MapOfferController::CurrentMapOffer<MapOfferBeagle>(*this)) {
        mapOffer->OnClick();
    }
}

bool UserOfferBeagle::IsAvailableOnMap(const MapOfferController& controller) const
{
    const auto* map = dynamic_cast<const MapHome*>(controller.Map());
    if (map == nullptr || !map->IsHome() || !AreaId || map->Id() != *AreaId) {
        return false;
    }
    return UserOffer::IsAvailable() || IsBough();
}

std::shared_ptr<MapOfferBase> UserOfferBeagle::MapOfferFactory(MapOfferController& controller)
{
    return std::make_shared<MapOfferBeagle>(controller, std::static_pointer_cast<UserOffer>(shared_from_this()));
}

void UserOfferBeagle::BuyOffer(std::function<void()> onComplete)
{
    QueryManager* queries = BeagleOfferQueries();
    if (queries == nullptr) {
        return;
    }
    queries->RequestPromise(std::make_shared<OfferBuyOperation>(Id), true)
        .Then([onComplete = std::move(onComplete)](const std::shared_ptr<BaseApiResponse>& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            if (onComplete) {
                onComplete();
            }
        })
        .Done();
}

void UserOfferBeagle::ResetOpenState()
{
    IsOpenedByReward = false;
    IsOpenedByItems = false;
    AdOptions.reset();
    ChestPos.reset();
}

engine::Promise<std::vector<ItemCount>> UserOfferBeagle::GetReward()
{
    QueryManager* queries = BeagleOfferQueries();
    if (queries == nullptr) {
        return engine::Promise<std::vector<ItemCount>>::Rejected();
    }
    const std::optional<std::int32_t> advertId = IsOpenedByReward ? OpenAdvertId : std::nullopt;
    auto operation = OfferGetPrizeOperation::ForBeagle(Id, IsOpenedByItems, advertId, AdOptions.get());
    std::weak_ptr<const bool> alive = _alive.Token();
    return BeagleRewardRequest::Send(*queries, std::move(operation), LOCKER_STRING, [this, alive] {
        MapOfferBeagle::CUT_SCENE_SHOWN = false;
        if (alive.lock() != nullptr) {
            ResetOpenState();
        }
    });
}
