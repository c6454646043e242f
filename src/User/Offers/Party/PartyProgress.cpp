/*
 * Runs the party's stages and computes the star drain from the clock instead of subtracting it
 * step by step. Stars holds the collected total, and StarsCount takes off the loss built up since
 * LastTime whenever it is asked. Add and SetStage change the stage locally and go through
 * AfterStageChange, which resets the stars, sets the end of a timed stage and raises the event.
 * Update takes stage and times from the server and bypasses that reset.
 */
#include "User/Offers/Party/PartyProgress.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/SendStageOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/Party/PartyProgressData.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/ServerDataUpdater.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

void PartyProgress::Update(const PartyProgressData* data)
{
    if (data == nullptr) {
        return;
    }
    if (data->Stage) {
        const PartyStage previous = Stage;
        Stage = *data->Stage;
        const MapBase* map = Game::Map();
        if (Stage != previous && map != nullptr && Party != nullptr && map->Id() == Party->IslandId()) {
            RaiseStageChanged();
        }
    }
    NeedStars = data->NeedStars.value_or(NeedStars);
    RemoveInterval = data->RemoveInterval.value_or(RemoveInterval);
    RemoveStarsCount = data->RemoveStarsCount.value_or(RemoveStarsCount);
    Stars = data->Stars.value_or(Stars);
    LastTime = data->LastRemoveTime.value_or(LastTime);
}

void PartyProgress::Add(std::int32_t count)
{
    Stars += count;
    if (!IsStageStarsCollect()) {
        return;
    }
    // The cap applies to the collected total, before the loss. With 10 needed, 8 held and 5 added,
    // Stars becomes 10; if 3 have drained away, StarsCount is 7 and the main guest does not come
    // yet.
    Stars = std::min(Stars, NeedStars);
    if (StarsCount() >= NeedStars) {
        Stage = PartyStage::MainGuest;
        AfterStageChange();
    }
}

void PartyProgress::SetStage(PartyStage stage, bool byTimer)
{
    // The stage is set first because AfterStageChange chooses the new LastTime by it.
    Stage = stage;
    AfterStageChange();
    if (byTimer) {
        // The local change does not wait for the server, and a failed request is dropped without
        // undoing it.
        SendStage(stage).Catch([](const std::exception_ptr&) {});
    }
}

engine::Promise<void> PartyProgress::SendStage(PartyStage stage) const
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || Party == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[PartyProgress] No request manager or party to send the stage")));
    }
    // An exception thrown while the request is being made becomes a rejected promise, so callers
    // have a single way of failure to handle.
    try {
        return queries
            ->RequestPromise(std::make_shared<SendStageOperation>(Party->Id, static_cast<std::int32_t>(stage)), true)
            .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
            });
    } catch (const std::logic_error&) {
        // No server to send to: the local stage stays, as after a failed answer.
        return engine::Promise<void>::Rejected(std::current_exception());
    }
}

std::int32_t PartyProgress::DownStarsCount() const
{
    if (RemoveInterval <= 0) {
        return 0;
    }
    // Only full intervals count. With LastTime 100, an interval of 60 and now 230, 130 seconds
    // make 2 intervals, and at 5 stars each the loss is 10. The product is formed in 64 bits and
    // clamped, so a long absence cannot overflow the result.
    const std::int64_t distance = GameTime::Now() - LastTime;
    const std::int64_t intervals = (distance < 0 ? -distance : distance) / RemoveInterval;
    const std::int64_t loss = intervals * RemoveStarsCount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        loss, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t PartyProgress::StarsCount() const
{
    // AfterStageChange has set Stars to 0 by now, so the full count has to come from NeedStars.
    if (IsStageMainGuest()) {
        return NeedStars;
    }
    const std::int64_t left = static_cast<std::int64_t>(Stars) - DownStarsCount();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max()));
}

// Computed rather than stepped, so that an interval of 0 or less, which never
// reaches now, gives the last moment instead of hanging the game.
std::int64_t PartyProgress::NextTime() const
{
    if (!IsStageStarsCollect()) {
        return LastTime;
    }
    const std::int64_t now = GameTime::Now();
    if (LastTime >= now || RemoveInterval <= 0) {
        return LastTime;
    }
    // Rounds up to the first interval end that is not before now. With LastTime 100 and an
    // interval of 60, now 230 gives 3 steps and 280, while now 220 gives 2 steps and 220 itself.
    const std::int64_t steps = (now - LastTime + RemoveInterval - 1) / RemoveInterval;
    return LastTime + steps * RemoveInterval;
}

// Turns negative once the end of a timed stage has passed.
std::int64_t PartyProgress::Timer() const { return NextTime() - GameTime::Now(); }

void PartyProgress::AfterStageChange()
{
    // Stars of the old stage do not carry over. A change to collecting leaves LastTime alone, so
    // the loss counts from the moment stored there, such as the end of the timed stage before it.
    Stars = 0;
    if (IsStageCoolDown()) {
        LastTime = GameTime::Now() + RemoveInterval;
    } else if (IsStageMainGuest()) {
        LastTime = GameTime::Now() + MainGuestTime();
    }
    RaiseStageChanged();
}

void PartyProgress::RaiseStageChanged()
{
    if (EventController::Instance() != nullptr) {
        // The event carries null if no shared_ptr owns this progress.
        EventController::TriggerEvent(PartyEvents::StageChanged(weak_from_this().lock()));
    }
}

// A main-guest stage needs its guest; without one the stage lasts no time, so
// the party's timer ends it at once rather than leaving the island waiting.
std::int32_t PartyProgress::MainGuestTime() const
{
    if (Party == nullptr || Party->MainGuest() == nullptr) {
        GameLogger::warning("[PartyProgress] The main guest stage began without a main guest: it lasts 0 s");
        return 0;
    }
    return Party->MainGuest()->MainGuestTime;
}
