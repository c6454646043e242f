/*
 * Derives a slot's state, progress and speed-up price from its contract, end time and full
 * duration. TimeLeft is the common base: ready, running, progress and price all go through it, so
 * the tutorial floor applied there reaches them all. The queries store nothing, so an answer can
 * change between two calls as the game clock moves.
 */
#include "User/Map/Production/UserMapObjectSlotAbstract.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Tutors/TutorController.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsMainTutor()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

// During these tutorial steps the player is led to speed the contract up.
std::int64_t TutorFloor()
{
    if (!IsMainTutor()) {
        return 0;
    }
    // IsMainTutor has just returned true, so Tutor() is not null here.
    const int step = Game::Tutor()->CurrentStep();
    const bool holds = step == UserMapObjectSlotAbstract::TUTOR_RUN_CHICKEN_FOOD
        || step == UserMapObjectSlotAbstract::TUTOR_SPEEDUP_CHICKEN_FOOD
        || step == UserMapObjectSlotAbstract::TUTOR_SPEEDUP_CHICKEN;
    // One second is enough to keep a slot with a contract running. Even after SpeedupContract it
    // turns ready only when the tutorial step changes.
    return holds ? 1 : 0;
}

} // namespace

int UserMapObjectSlotAbstract::GetMoney2ForSpeedUp() const
{
    // Comes before the contract is looked at, so a missing price is not logged during the main
    // tutorial.
    if (IsMainTutor()) {
        return 0;
    }
    const auto& contract = Contract.Value();
    if (contract == nullptr || !contract->SpeedUpPrice) {
        engine::Log::Write(engine::LogLevel::Error,
            "No speed-up price set for the contract (contract id = "
                + std::to_string(contract != nullptr ? contract->Id : 0));
        return std::numeric_limits<int>::max();
    }
    // Without a full time there is no share to work out, and the division below would be by zero,
    // so the whole price is asked.
    if (ContractFullTime <= 0) {
        return contract->SpeedUpPrice->Count;
    }
    const float share = static_cast<float>(TimeLeft()) * static_cast<float>(contract->SpeedUpPrice->Count)
        / static_cast<float>(ContractFullTime);
    // Rounded up: 100 of 600 seconds left at a price of 10 gives 1.67 and costs 2. With no time
    // left the price is 0.
    return static_cast<int>(std::ceil(share));
}

bool UserMapObjectSlotAbstract::IsFree() const
{
    const auto& contract = Contract.Value();
    // A drop-on-start contract never becomes ready. Its slot is free once the time is up, although
    // the contract is still stored.
    return contract == nullptr || (contract->DropOnStart() && TimeLeft() == 0);
}

bool UserMapObjectSlotAbstract::IsReady() const
{
    const auto& contract = Contract.Value();
    return contract != nullptr && !contract->DropOnStart() && TimeLeft() == 0;
}

std::int64_t UserMapObjectSlotAbstract::TimeLeft() const { return std::max(TutorFloor(), Time - GameTime::Now()); }

std::int64_t UserMapObjectSlotAbstract::TimePast() const { return ContractFullTime - TimeLeft(); }

bool UserMapObjectSlotAbstract::IsRunning() const { return HasContract() && TimeLeft() > 0; }

void UserMapObjectSlotAbstract::Update(std::shared_ptr<const ::Contract> contract, std::int64_t contractTime)
{
    // The record brings only the end time, so the duration is taken from the contract; 0 marks a
    // slot without one.
    ContractFullTime = contract != nullptr ? contract->GetTime(true, nullptr) : 0;
    Time = contractTime;
    Contract.SetValue(std::move(contract));
}

bool UserMapObjectSlotAbstract::PastShare(float& share) const
{
    if (ContractFullTime <= 0) {
        // share stays unwritten on false, so the result must be tested before it is used.
        return false;
    }
    share = static_cast<float>(TimePast()) / static_cast<float>(ContractFullTime);
    return true;
}

int UserMapObjectSlotAbstract::GetProgress() const
{
    if (IsReady()) {
        return 100;
    }
    if (!IsRunning() || TimePast() == 0 || ContractFullTime <= 0) {
        return 0;
    }
    const float percent = static_cast<float>(TimePast()) * 100.0F / static_cast<float>(ContractFullTime);
    // A run of 2 out of 600 seconds floors to 0 and shows 1. A queued run whose start is still
    // ahead has a negative TimePast and shows 1 too.
    return std::clamp(static_cast<int>(std::floor(percent)), 1, 100);
}

int UserMapObjectSlotAbstract::GetPhase() const
{
    float share = 1;
    if (!HasContract() || !PastShare(share) || share >= 1) {
        return 3;
    }
    // Of 600 seconds, 150 past give phase 0, 300 give 1 and 450 give 2. The comparison is made in
    // double, where the float nearest to 0.33 lies just above the limit, so 33 of 100 seconds
    // already give phase 1.
    if (static_cast<double>(share) <= 0.33) {
        return 0;
    }
    return static_cast<double>(share) <= 0.66 ? 1 : 2;
}

std::string UserMapObjectSlotAbstract::ToString() const
{
    const auto& contract = Contract.Value();
    return "Slot " + std::to_string(Id) + ", contract " + (contract != nullptr ? std::to_string(contract->Id) : "none")
        + ", time " + std::to_string(Time);
}
