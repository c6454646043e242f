/*
 * Holds the state of the beagle and its chest on a map and carries out the two actions on it:
 * collecting the reward and buying the bank offer. Map records are merged in field by field, then
 * listeners are told once. Both actions finish through callbacks that may outlive the component,
 * so they check a life token before touching its members.
 */
#include "User/Map/Components/UserMapBeagleComponent.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/BeagleIslandGetRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Area.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/Map/UserMap.h"
#include "User/Offers/BeagleRewardRequest.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

std::shared_ptr<Entity> BeagleCatalogueEntity(const std::optional<int>& id)
{
    if (!id || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    return Game::Static->Entities->Get(*id);
}

std::shared_ptr<UserBankItem> BeagleBankPosition(int id)
{
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(id) : nullptr;
}

// An empty array clears the cell; one that is not an [x, y] pair is malformed and changes nothing.
void ApplyBeagleCell(const std::optional<std::vector<int>>& xy, std::optional<UserMapBeagleComponent::Cell>& cell)
{
    if (!xy) {
        return;
    }
    if (xy->empty()) {
        cell.reset();
    } else if (xy->size() == 2) {
        cell = UserMapBeagleComponent::Cell{(*xy)[0], (*xy)[1]};
    } else {
        engine::Log::Write(engine::LogLevel::Warning,
            "Beagle cell with " + std::to_string(xy->size()) + " values ignored");
    }
}

} // namespace

std::int64_t UserMapBeagleComponent::OpenTimeLeft() const
{
    // With an open time of 1000, 60 seconds are left at 940, and at 1010 the result is 0 instead
    // of -10.
    return std::max<std::int64_t>(0, OpenTime - GameTime::Now());
}

std::shared_ptr<UserBankItem> UserMapBeagleComponent::GetBankItem()
{
    // Looks the position up again if the bank did not have it when the record came; a found item
    // is kept.
    if (BankItem == nullptr && BankPos) {
        BankItem = BeagleBankPosition(*BankPos);
    }
    return BankItem;
}

void UserMapBeagleComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->Beagle) {
        return;
    }
    const ServerBeagleOnIsland& beagle = *serverData->Beagle;
    // Here and below, a missing field leaves the earlier value. An id that is present but unknown
    // to the catalogue sets the entity to null.
    if (beagle.Pet) {
        BeagleEntity = BeagleCatalogueEntity(beagle.Pet);
    }
    if (beagle.Chest) {
        ChestEntity = BeagleCatalogueEntity(beagle.Chest);
    }
    ApplyBeagleCell(beagle.PetPos, BeaglePos);
    ApplyBeagleCell(beagle.ChestPos, ChestPos);
    if (beagle.Pos) {
        // The id is kept beside the item so that GetBankItem() can retry a failed lookup.
        BankPos = beagle.Pos;
        BankItem = BeagleBankPosition(*beagle.Pos);
    }
    if (beagle.OldPos) {
        OldBankItem = BeagleBankPosition(*beagle.OldPos);
    }
    if (beagle.Price) {
        Price = *beagle.Price;
    }
    if (beagle.Reward) {
        Reward = *beagle.Reward;
    }
    if (beagle.Sale) {
        Sale = *beagle.Sale;
    }
    if (beagle.OpenTime) {
        OpenTime = *beagle.OpenTime;
    }
    if (beagle.OpenPrice) {
        OpenPrice = *beagle.OpenPrice;
    }
    if (beagle.OpenAdvertId) {
        OpenAdvertId = beagle.OpenAdvertId;
    }
    if (beagle.RewardEntity) {
        RewardEntity = *beagle.RewardEntity;
    }
    // Comes last so that listeners see the whole record applied; a map record without a beagle
    // part does not raise it.
    Updated.Invoke();
}

void UserMapBeagleComponent::ResetOpenState()
{
    // Forgets how the chest was opened and where it stood, so a later GetReward() does not repeat
    // the old advert id or item flag.
    IsOpenedByReward = false;
    IsOpenedByItems = false;
    AdOptions.reset();
    ChestPos.reset();
}

engine::Promise<std::vector<ItemCount>> UserMapBeagleComponent::GetReward()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || UserMap() == nullptr) {
        return engine::Promise<std::vector<ItemCount>>::Rejected();
    }
    // The advert id goes along only if the chest was opened by a rewarded advert; otherwise the
    // operation gets none.
    const std::optional<std::int32_t> advertId = IsOpenedByReward ? OpenAdvertId : std::nullopt;
    auto operation = std::make_shared<BeagleIslandGetRewardOperation>(
        UserMap()->Area().Id, advertId, IsOpenedByItems, AdOptions.get());
    // The callback captures a raw this, so it must see the token alive before it resets anything.
    std::weak_ptr<const bool> alive = _alive.Token();
    return BeagleRewardRequest::Send(*queries, std::move(operation), LOCKER_STRING, [this, alive] {
        if (alive.lock() != nullptr) {
            ResetOpenState();
        }
    });
}

void UserMapBeagleComponent::BuyBankItem(std::function<void()> onComplete, std::function<void()> onError)
{
    // Returns without calling either callback. The item is not looked up here, so GetBankItem()
    // has to have found it if Update() could not.
    if (BankItem == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
        return;
    }
    std::weak_ptr<const bool> alive = _alive.Token();
    Game::User->Bank->SetRef(std::string(BANK_REF));
    Game::User->Bank->Buy(*BankItem,
        [this, alive, onComplete = std::move(onComplete)] {
            if (alive.lock() != nullptr) {
                // The id goes with the item, or GetBankItem() would bring the bought offer back.
                BankPos.reset();
                BankItem.reset();
            }
            // Runs even when the component is gone, since it belongs to the caller.
            if (onComplete) {
                onComplete();
            }
        },
        std::move(onError));
}
