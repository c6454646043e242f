/*
 * Merges a pack's record into the held state and answers whether the pack can be taken now. The
 * wait is worked out from EndTime on each call, so nothing has to tick, and QuerySent blocks a
 * second run until a record with some content arrives.
 */
#include "User/Offers/Party/PartyForestPack.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyForestPackData.h"
#include "Static/Bank/UserBank.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include <algorithm>

void PartyForestPack::Update(const PartyForestPackData& data)
{
    if (data.InItems) {
        InItems = data.InItems;
    }
    if (data.OutItems) {
        OutItems = data.OutItems;
    }
    if (data.EndTime) {
        EndTime = *data.EndTime;
    }
    if (data.BankPos) {
        BankPos = *data.BankPos;
    }
    if (data.AdpId) {
        AdpId = *data.AdpId;
    }
    // A record without content leaves QuerySent as it is and wakes no listener.
    if (!data.InItems && !data.OutItems && !data.EndTime && !data.BankPos && !data.AdpId) {
        return;
    }
    QuerySent = false;
    OnUpdated.Invoke();
}

// With EndTime 100, the result is 20 at second 80 and 0 at second 130.
std::int64_t PartyForestPack::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

bool PartyForestPack::CanRun() const
{
    if (TimeLeft() >= 1 || QuerySent) {
        return false;
    }
    // A pack without an item price skips the item check.
    return !InItems || (Game::Checks != nullptr && Game::Checks->EnoughItems(*InItems));
}

std::shared_ptr<UserBankItem> PartyForestPack::BankItem() const
{
    if (Game::User == nullptr || Game::User->Bank == nullptr) {
        return nullptr;
    }
    return Game::User->Bank->GetById(BankPos);
}
