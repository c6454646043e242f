/*
 * Adds the submarine's own data to the shared room flow. Each override runs the base step first
 * and then its own part, so by the time upgrades are announced the entries exist and the places
 * are settled. The alarm check gathers the room's state and lets ComputeAlarm decide, and the base
 * class passes on the result only when it changes.
 */
#include "User/MiniGames/CurrentSubmarine.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameSubmarinePlayer.h"
#include "Static/Items/Item.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/Offers/UserOfferSubmarineFuel.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <algorithm>

std::shared_ptr<Item> CurrentSubmarine::ScoreItem() const { return SubmarineEventController::CoinItem(); }

void CurrentSubmarine::Update(const ServerMiniGameData* data) { CurrentMiniGame::Update(data); }

void CurrentSubmarine::UpdateUsers(const ServerMiniGameData* data)
{
    // The base pass creates entries through the overridden GetUserById, so they are already
    // submarine entries when the second pass reads the same players for their submarine fields.
    CurrentMiniGame::UpdateUsers(data);
    const auto players = data != nullptr ? data->PlayersAs<ServerMiniGameSubmarinePlayer>() : std::nullopt;
    if (!players) {
        return;
    }
    for (const auto& [id, player] : *players) {
        if (const auto user = std::dynamic_pointer_cast<UserSubmarineData>(GetUserById(id))) {
            user->UpdateSubmarineData(&player);
        }
    }
}

void CurrentSubmarine::AfterUpdate()
{
    CurrentMiniGame::AfterUpdate();
    // Several upgrades within one record lead to a single event, because they only raise the flag.
    if (_wasUpgradeChanged) {
        GlobalMiniGames::TriggerEventOnSubmarineElementUpgrade(Offer());
    }
    _wasUpgradeChanged = false;
}

CurrentMiniGame::UserPtr CurrentSubmarine::GetUserById(int playerId) { return FindOrAddUser<UserSubmarineData>(playerId); }

std::shared_ptr<UserSubmarineData> CurrentSubmarine::CurUserSubmarineData() const
{
    return std::dynamic_pointer_cast<UserSubmarineData>(CurrentUser());
}

// A local upgrade takes the same route as a server one, so any other change flags still pending
// are handled by this call as well.
void CurrentSubmarine::AfterManualUpgrade()
{
    SetWasUpgradeChanged();
    AfterUpdate();
}

std::vector<std::shared_ptr<UserSubmarineData>> CurrentSubmarine::GetUsersByPlace() const
{
    std::vector<std::shared_ptr<UserSubmarineData>> leaders;
    for (const auto& [id, user] : Users) {
        auto submarine = std::dynamic_pointer_cast<UserSubmarineData>(user);
        // A player without a score is left out even when placed in the first three, so the list
        // may hold fewer than three entries or none.
        if (submarine != nullptr && submarine->Place <= 3 && submarine->Score != 0) {
            leaders.push_back(std::move(submarine));
        }
    }
    std::stable_sort(leaders.begin(), leaders.end(), [](const auto& a, const auto& b) { return a->Place < b->Place; });
    // The filter alone does not bound the list, since entries that have not been numbered yet may
    // carry equal places.
    if (leaders.size() > 3) {
        leaders.resize(3);
    }
    return leaders;
}

void CurrentSubmarine::CheckAlarm()
{
    const auto me = CurUserSubmarineData();
    // With any of these absent the alarm keeps its last state instead of being switched off.
    // ComputeAlarm dereferences Game::User without a check and depends on this guard.
    if (me == nullptr || Game::User == nullptr || Game::User->Settings == nullptr || GlobalMiniGame == nullptr) {
        return;
    }
    EnableDisableAlarm(ComputeAlarm(*me, GlobalMiniGame->MiniGameStatus()));
}

bool CurrentSubmarine::ComputeAlarm(const UserSubmarineData& me, int status) const
{
    const bool active = status == GlobalMiniGame::STATUS_ACTIVE;
    if (Thresholds->AnyNeedOpen(true)) {
        return true;
    }
    const auto fuel = Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserOfferSubmarineFuel>() : nullptr;
    // While a fuel offer is available it alone answers for fuel, and the player's own generation
    // is not consulted. Free fuel counts only in an active event, an advert in any state. An offer
    // with neither falls through to the checks below.
    if (fuel != nullptr && fuel->IsAvailable()) {
        if ((fuel->HasFree() && active) || fuel->HasAdvert()) {
            return true;
        }
    } else if (me.CanGenerateFuel() && active) {
        return true;
    }
    if (status == GlobalMiniGame::STATUS_CAN_GET_PRIZE || status == GlobalMiniGame::STATUS_GOT_PRIZE) {
        return true;
    }
    // The upgrade search comes last and is skipped altogether unless the event is active.
    return active && SubmarineEventController::CanUpgradeAnyElement() != nullptr;
}
