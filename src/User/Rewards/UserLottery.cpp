/*
 * Holds the lottery state that the server reports and counts the attempts left. Update takes the
 * player's own part and raises OnUpdate, while UpdateGlobal takes the shared jackpot and raises
 * nothing. GetReward only sends the request and changes no state itself; the prize and its taken
 * flag change through Update.
 */
#include "User/Rewards/UserLottery.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/LotteryGetRewardOperation.h"
#include "Network/Queries/ServerObjects/Global/ServerJackpot.h"
#include "Network/Queries/ServerObjects/Lottery/ServerLottery.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <stdexcept>

namespace {

std::shared_ptr<Item> CatalogueItem(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

std::shared_ptr<Item> TicketItem()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(Item::LOTTERY_TICKET)
                                                                      : nullptr;
}

} // namespace

void UserLottery::Update(const ServerLottery* lotteryData)
{
    if (lotteryData == nullptr) {
        return;
    }
    _jackpotTime = lotteryData->JackpotTime.value_or(_jackpotTime);
    if (lotteryData->S) {
        _gotPrize = *lotteryData->S > 0;
    }
    // Item and count are only valid as a pair, so a record with just one of them leaves the old
    // prize in place.
    if (lotteryData->Rit && lotteryData->Rcnt) {
        _prize = ItemCount(*lotteryData->Rit, *lotteryData->Rcnt);
    }
    if (lotteryData->It) {
        // A sent list replaces the old one whole, in the server's order.
        _posibleItems.clear();
        for (int id : *lotteryData->It) {
            _posibleItems.push_back(CatalogueItem(id));
        }
    }
    if (lotteryData->Fused) {
        // A used count of 0 leaves one free attempt; 1 or more leaves none.
        _freeCount = *lotteryData->Fused < 1 ? 1 : 0;
    }
    OnUpdate.Invoke(true);
}

// The server sends the jackpot's numbers together; one it left out keeps its value.
void UserLottery::UpdateGlobal(const ServerJackpot* jackpotData)
{
    if (jackpotData == nullptr) {
        return;
    }
    // The texts are overwritten even when empty, unlike the numbers below.
    _jpUserAvatar = jackpotData->Avatar;
    _userFirstName = jackpotData->Fn;
    _userLastName = jackpotData->Ln;
    _uid = jackpotData->Uid;
    _tm = jackpotData->JackpotTime.value_or(_tm);
    _ntm = jackpotData->Ntm.value_or(_ntm);
    _userLevel = jackpotData->Level.value_or(_userLevel);
    _prevJpValue = jackpotData->Cnt.value_or(_prevJpValue);
}

int UserLottery::AvailableAttempts() const
{
    std::shared_ptr<Item> ticket = TicketItem();
    // If the ticket item or the player's items are not there, tickets count as 0 and the free
    // attempt still counts. Three tickets and a free attempt give 4.
    const bool counted = ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr;
    return (counted ? Game::User->Items->GetCount(ticket->Id, false, Areas::FARM) : 0) + _freeCount;
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserLottery::GetReward()
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        // Fails through the promise, so callers handle this like any other failed request.
        return engine::Promise<std::shared_ptr<BaseApiResponse>>::Rejected(
            std::make_exception_ptr(std::logic_error("[UserLottery] No request manager")));
    }
    return Game::Network->QueryManager->RequestPromise(std::make_shared<LotteryGetRewardOperation>(), true);
}
