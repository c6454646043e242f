/*
 * Keeps one contest player in step with server records and derives the airship's score, time left
 * and progress from the kept fields. Update merges: a field the record lacks keeps its value.
 * Cargo entries hold the room's own order objects, so the room's orders must be in place before a
 * record with cargo is applied. Time left is worked out from the game clock on each call.
 */
#include "User/PvP/UserPVPPlayer.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpPlayerOrder.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPOrder.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

const PVPOfferFair* ContestSettingsOfPlayer() { return Game::Static != nullptr ? Game::Static->PVPOffer.get() : nullptr; }

} // namespace

void UserPVPPlayer::Update(const ServerPvpPlayerOrder& record)
{
    // The user is set once; later records leave it as it is.
    if (User == nullptr && record.Player) {
        // The room belongs to the current player: a reference back that owned the player would keep both alive.
        UserData* owner = offer != nullptr ? offer->Owner() : nullptr;
        if (owner != nullptr && record.Player->Uid == owner->Uid()) {
            // Aliasing an empty pointer gives one that reaches the owner but counts no reference,
            // so it is usable only while that UserData lives.
            User = std::shared_ptr<UserData>(std::shared_ptr<UserData>(), owner);
        } else if (Game::AllUsers != nullptr) {
            User = Game::AllUsers->CreateUser(*record.Player, false);
        }
    }
    Score = record.Score.value_or(Score);
    if (record.GotPrize) {
        GotPrize = *record.GotPrize > 0;
    }
    AirshipTimeEnd = record.TimeEnd.value_or(AirshipTimeEnd);
    // Without an order list the old cargo stays; an empty list clears it.
    if (!record.Orders) {
        return;
    }
    AirshipOrders.clear();
    for (const OrderCount& entry : *record.Orders) {
        const std::shared_ptr<UserPVPOrder> order = offer != nullptr ? offer->OrderById(entry.OrderId) : nullptr;
        if (order == nullptr) {
            GameLogger::warning("[UserPVP] Cargo of the unknown order " + std::to_string(entry.OrderId) + " is skipped");
            continue;
        }
        const auto same = std::find_if(
            AirshipOrders.begin(), AirshipOrders.end(), [&order](const auto& held) { return held.first == order; });
        if (same != AirshipOrders.end()) {
            // A repeated order overwrites its count, it does not add: 2 then 5 leaves 5.
            same->second = entry.Count;
        } else {
            AirshipOrders.emplace_back(order, entry.Count);
        }
    }
}

int UserPVPPlayer::ScoreOnAirShip() const
{
    int score = 0;
    for (const auto& [order, count] : AirshipOrders) {
        // 3 units at 10 points and 2 at 25 give 80.
        score += order->Score * count;
    }
    return score;
}

std::int64_t UserPVPPlayer::AirshipTimeLeft() const
{
    return std::max<std::int64_t>(0, AirshipTimeEnd - GameTime::Now());
}

float UserPVPPlayer::getAirshipProgress() const
{
    // An end of 0 means no flight; without this check it would read as a finished one and give 1.
    if (AirshipTimeEnd == 0) {
        return 0;
    }
    const PVPOfferFair* settings = ContestSettingsOfPlayer();
    const auto total = static_cast<float>(settings != nullptr ? settings->AirshipDeliveryTime : 0);
    // With no usable flight length the progress can only jump from 0 to 1 when the time runs out.
    if (total <= 0) {
        return AirshipTimeLeft() > 0 ? 0.0f : 1.0f;
    }
    // With 150 of 600 seconds left this gives 0.75; the cap keeps it at 0 when more time is left
    // than the whole flight takes.
    return 1.0f - std::min(1.0f, static_cast<float>(AirshipTimeLeft()) / total);
}

void UserPVPPlayer::resetAirship()
{
    // isAirshipWait needs both the zero end and the empty cargo.
    AirshipTimeEnd = 0;
    AirshipOrders.clear();
}

void UserPVPPlayer::onSpeedUpAdv()
{
    const PVPOfferFair* settings = ContestSettingsOfPlayer();
    AirshipTimeEnd -= settings != nullptr ? settings->AdvTimeForce : 0;
}

int UserPVPPlayer::CargoOf(const UserPVPOrder& order) const
{
    // Orders are matched by address, so another object with the same Id finds nothing.
    const auto found = std::find_if(
        AirshipOrders.begin(), AirshipOrders.end(), [&order](const auto& held) { return held.first.get() == &order; });
    return found != AirshipOrders.end() ? found->second : 0;
}
