/*
 * Merges server records into a member's task and derives its outcome from stored flags and the
 * clock. Update runs the merge first and the failure test last, since that test needs the new
 * progress, count and finish time. State ranks the flags and asks TimedOut again, so callers can
 * see a failure before the next record comes.
 */
#include "User/Racing/ActiveRacingTask.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaceTask.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/UserData.h"

ActiveRacingTask::ActiveRacingTask(int id, std::weak_ptr<RacingCommunity> community, std::string uid, int extra)
    : RacingTask(id, std::move(community)), Extra(extra)
{
    ImplementerId = std::move(uid);
}

void ActiveRacingTask::Update(const ServerRaceTask* record)
{
    if (record == nullptr) {
        return;
    }
    Id = record->Id.value_or(Id);
    _isRemoved = _isRemoved || record->Removed.value_or(0) > 0;
    Progress = record->Progress.value_or(Progress);
    Time = record->Time.value_or(Time);
    _isSuccess = _isSuccess || record->End.value_or(0) > 0;
    TaskType = record->Type.value_or(TaskType);
    TimeFinish = record->AvailableTime.value_or(TimeFinish);
    if (record->itemId && Game::Static != nullptr && Game::Static->Items != nullptr) {
        // An id that yields no catalogue item keeps the previous item.
        if (auto item = Game::Static->Items->Get(*record->itemId)) {
            Item = std::move(item);
        }
    }
    Relay = record->Relay.value_or(Relay);
    RelayTime = record->RelayTime.value_or(RelayTime);
    if (!record->UniqueId.empty()) {
        UniqueId = record->UniqueId;
    }
    Count = record->Count.value_or(Count);
    Weight = record->Weight.value_or(Weight);
    Award = record->Award.value_or(Award);
    // A task without a finish time never counts as timed out. This has to be set before the next
    // line, because TimedOut reads it.
    wasActive = TimeFinish > 0;
    // Assigned rather than or-ed: a record that lifts Progress to Count clears an earlier failure,
    // even one set by MakeFail.
    _isFailed = State() != STATE_REMOVED && TimedOut();
}

std::string ActiveRacingTask::GetTimeLeftString() const { return FormatTimeLeft(TimeLeft()); }

int ActiveRacingTask::State() const
{
    if (_isSuccess) {
        return STATE_COMPLETE;
    }
    if (_isRemoved) {
        return STATE_REMOVED;
    }
    return _isFailed || TimedOut() ? STATE_FAILED : STATE_NORMAL;
}

void ActiveRacingTask::SetState(int state)
{
    switch (state) {
    case STATE_FAILED:
        _isFailed = true;
        break;
    case STATE_REMOVED:
        _isRemoved = true;
        break;
    case STATE_COMPLETE:
        _isSuccess = true;
        break;
    default:
        break;
    }
}

int ActiveRacingTask::GetBonus() const { return BonusOf(Extra, Award); }

void ActiveRacingTask::MakeComplete()
{
    // The flag goes first, so State() already reads complete while TaskEnd runs.
    SetState(STATE_COMPLETE);
    if (Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
        Game::User->GlobalRacing->TaskEnd();
    }
}

// With Count 10 and no time left, Progress 7 is timed out but Progress 10 is not.
bool ActiveRacingTask::TimedOut() const { return wasActive && TimeLeft() == 0 && Progress < Count; }
