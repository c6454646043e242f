/*
 * Holds the state of the dog and its chest, and turns the player's choices into bank purchases or
 * server queries. Partial records change the fields they name, and listeners are told once the
 * whole record is in. Query answers go to the server data updater before the caller's callback
 * runs. Callbacks that touch the offer through a raw this check the _alive token first; the others
 * capture nothing of it. How the chest was opened must be set before GetReward, which reads it for
 * the claim and clears it afterwards.
 */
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
#include "Network/Queries/Operations/Api/Offers/OfferFreeBeagleOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBeagle.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Offers/BeagleRewardRequest.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace {

// Gives null while the static data is not there; HasBeagle and HasChest then stay false even with
// a cell set.
std::shared_ptr<Entity> BeagleOfferEntity(int id)
{
    return Game::Static != nullptr && Game::Static->Entities != nullptr ? Game::Static->Entities->Get(id) : nullptr;
}

// An empty array clears the cell; one that is not an [x, y] pair is malformed and changes nothing.
void ApplyBeagleOfferCell(const std::optional<std::vector<int>>& xy, std::optional<UserOfferBeagle::Cell>& cell)
{
    // An absent key keeps the cell, so a record about the chest alone does not move the dog. A
    // value of [3, 8] sets x to 3 and y to 8, and [] removes the cell.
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

// The two buy methods return quietly on null, while GetReward rejects its promise.
QueryManager* BeagleOfferQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

UserBank* BeagleOfferBank() { return Game::User != nullptr ? Game::User->Bank.get() : nullptr; }

// Null also when the bank does not exist yet, which is why GetBankItem may look the position up
// again.
UserOffer::BankItemPtr BeagleOfferPosition(int id)
{
    const UserBank* bank = BeagleOfferBank();
    return bank != nullptr ? bank->GetById(id) : nullptr;
}

void ApplyBeagleOfferAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

} // namespace

UserOfferBeagle::UserOfferBeagle(int id) : UserOfferDynamicContent(id) {}

// An offer without an area reports area 0, so the list always has one entry.
std::vector<int> UserOfferBeagle::Areas() const { return {AreaId.value_or(0)}; }

bool UserOfferBeagle::IsAvailable() const
{
    // The offer is open for sale only while the dog has a cell and no chest lies on the map. A
    // chest cell makes it unavailable even with time left.
    return UserOffer::IsAvailable() && !IsBough && !ChestPos && BeaglePos;
}

// With OpenTime 1300 the result is 300 at second 1000 and 0 at second 1400; an OpenTime never set
// also gives 0.
std::int64_t UserOfferBeagle::OpenTimeLeft() const { return std::max<std::int64_t>(0, OpenTime - GameTime::Now()); }

void UserOfferBeagle::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferBeagle>(data);
    if (record.Pet) {
        BeagleEntity = BeagleOfferEntity(*record.Pet);
    }
    if (record.Chest) {
        ChestEntity = BeagleOfferEntity(*record.Chest);
    }
    ApplyBeagleOfferCell(record.PetPos, BeaglePos);
    ApplyBeagleOfferCell(record.ChestPos, ChestPos);
    if (record.Area) {
        AreaId = record.Area;
    }
    if (record.Pos) {
        // The id is kept even if the lookup finds nothing, so that GetBankItem can try again. Slot
        // 1 of BankItems and BankItem must always change together, as they stand for the same
        // position.
        BankPos = record.Pos;
        BankItems[1] = BeagleOfferPosition(*record.Pos);
        BankItem = BankItems[1];
    }
    if (record.OldPos) {
        OldBankItem = BeagleOfferPosition(*record.OldPos);
    }
    if (record.Status) {
        // Any status above 0 counts as bought: 0 gives false, 1 and 2 give true. A record without
        // a status leaves the flag alone.
        IsBough = *record.Status > 0;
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
    // Raised last so that listeners read the whole record applied. It is raised even if no field
    // changed, but not for data that is no object.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBeagle>(this));
    }
}

void UserOfferBeagle::TryOpenWindow(const std::optional<ServerLogsParams::Map>& /*addLogParams*/)
{
    // If the current map has no map offer for this one, the tap does nothing.
    if (auto mapOffer = MapOfferController::CurrentMapOffer<MapOfferBeagle>(*this)) {
        mapOffer->OnClick();
    }
}

bool UserOfferBeagle::IsAvailableOnMap(const MapOfferController& controller) const
{
    // The cast gives null for any other kind of map as well as for no map. An offer without an
    // area is shown on none.
    const auto* map = dynamic_cast<const MapHome*>(controller.Map());
    if (map == nullptr || !map->IsHome() || !AreaId || map->Id() != *AreaId) {
        return false;
    }
    // This deliberately calls the base check: the override turns false once the dog is bought or a
    // chest lies there, yet both must stay on the map. A bought dog also stays after the time has
    // run out.
    return UserOffer::IsAvailable() || IsBough;
}

std::shared_ptr<MapOfferBase> UserOfferBeagle::MapOfferFactory(MapOfferController& controller)
{
    // The map offer is handed a shared pointer, so this offer must itself be owned by a
    // shared_ptr.
    return std::make_shared<MapOfferBeagle>(controller, std::static_pointer_cast<UserOffer>(shared_from_this()));
}

UserOffer::BankItemPtr UserOfferBeagle::GetBankItem()
{
    // Covers a record that arrived before the bank could resolve its position. After a purchase
    // BankPos is empty, so the sold position is not found again.
    if (BankItem == nullptr && BankPos) {
        BankItems[1] = BeagleOfferPosition(*BankPos);
        BankItem = BankItems[1];
    }
    return BankItem;
}

void UserOfferBeagle::BuyBankItem(Callback onComplete, Callback onError)
{
    UserBank* bank = BeagleOfferBank();
    // Tests the kept position without looking it up; GetBankItem is the method that fills it when
    // the record came too early.
    if (BankItem == nullptr || bank == nullptr) {
        return;
    }
    bank->SetRef(bankRef() + std::to_string(Id));
    // The callback captures a raw this and may run after the offer is gone; the token tells
    // whether the fields may still be touched.
    std::weak_ptr<const bool> alive = _alive.Token();
    bank->Buy(*BankItem,
        [this, alive, onComplete = std::move(onComplete)] {
            if (alive.lock() != nullptr) {
                // BankPos has to go together with the position, or the next GetBankItem would
                // bring the sold one back.
                BankPos.reset();
                BankItems[1] = nullptr;
                BankItem = nullptr;
            }
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}

void UserOfferBeagle::BuyFreeBeagle(std::function<void()> onComplete)
{
    QueryManager* queries = BeagleOfferQueries();
    if (queries == nullptr) {
        return;
    }
    queries->RequestPromise(std::make_shared<OfferFreeBeagleOperation>(Id), true)
        .Then([onComplete = std::move(onComplete)](const std::shared_ptr<BaseApiResponse>& answer) {
            ApplyBeagleOfferAnswer(answer);
            // A missing answer or one without a drop becomes an empty list, and the window is
            // still opened with it.
            std::vector<ItemCount> drop = answer != nullptr ? answer->GetDrop().value_or(std::vector<ItemCount>{})
                                                            : std::vector<ItemCount>{};
            YouGotItemsNewWindow::Of(std::move(drop), YouGotItemsNewWindow::TYPE_GOT, nullptr, nullptr, std::nullopt,
                true, true, false)
                .Done();
            // Runs right after the window was requested, without waiting for that window's
            // promise.
            if (onComplete) {
                onComplete();
            }
        })
        .Done();
}

void UserOfferBeagle::BuyOffer(std::function<void()> onComplete)
{
    QueryManager* queries = BeagleOfferQueries();
    if (queries == nullptr) {
        return;
    }
    // The callback uses nothing of the offer, so it needs no token and still serves the caller if
    // the offer has gone.
    queries->RequestPromise(std::make_shared<OfferBuyOperation>(Id), true)
        .Then([onComplete = std::move(onComplete)](const std::shared_ptr<BaseApiResponse>& answer) {
            ApplyBeagleOfferAnswer(answer);
            if (onComplete) {
                onComplete();
            }
        })
        .Done();
}

void UserOfferBeagle::ResetOpenState()
{
    // The flags and the advert options describe one opening; left set, they would be sent with the
    // next claim. Clearing ChestPos makes HasChest false at once, without waiting for a record.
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
    // The advert id goes along only if the chest was opened by reward: with OpenAdvertId 5 and the
    // flag unset, none is sent. The operation is built before sending because ResetOpenState
    // clears these values.
    const std::optional<std::int32_t> advertId = IsOpenedByReward ? OpenAdvertId : std::nullopt;
    auto operation = OfferGetPrizeOperation::ForBeagle(Id, IsOpenedByItems, advertId, AdOptions.get());
    std::weak_ptr<const bool> alive = _alive.Token();
    return BeagleRewardRequest::Send(*queries, std::move(operation), LOCKER_STRING, [this, alive] {
        // This flag is static and belongs to no single offer, so it is reset even if this one is
        // gone; the offer's own fields need the token.
        MapOfferBeagle::CUT_SCENE_SHOWN = false;
        if (alive.lock() != nullptr) {
            ResetOpenState();
        }
    });
}
