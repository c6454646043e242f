/*
 * Polls the user's racing state and switches a notification object by the result. NeedNotification
 * holds the whole decision and keeps no state, so it can be asked without a button.
 */
#include "UI/HUD/ButtonRacing.h"

#include "Game.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"

#include "engine/core/FrameStreams.h"

namespace {

constexpr float RACING_CHECK_PERIOD = 1.0f;

bool RaceStartsNow(const UserData& user)
{
    const auto schedule = user.RacingSchedules != nullptr ? user.RacingSchedules->GetFirstActiveSchedule() : nullptr;
    // Also true once the start time has passed, when the time left is zero or negative, as long as
    // the schedule is the active one.
    return schedule != nullptr && schedule->TimeLeftToStart() < 1;
}

} // namespace

bool ButtonRacing::NeedNotification()
{
    const UserData* user = Game::User.get();
    if (user == nullptr) {
        return false;
    }
    if (user->Communities != nullptr && user->Communities->Community() != nullptr) {
        // A community under its racing lock has nothing to show at all.
        if (!user->Communities->UserCanJoinToRacing()) {
            return false;
        }
        const auto racing = user->GlobalRacing != nullptr ? user->GlobalRacing->MyRacingCommunity() : nullptr;
        if (racing != nullptr && !racing->IsThresholdsRewardTaken()) {
            // An untaken reward settles the answer here: with 120 left there is no mark, with 0
            // there is. The schedule is consulted only without a community, without a race of its
            // own, or after the reward is taken.
            return racing->TimeLeft() <= 0;
        }
    }
    return RaceStartsNow(*user);
}

void ButtonRacing::OnAwake()
{
    _timerSub.Dispose();
    _timerSub = engine::FrameStreams::Interval(RACING_CHECK_PERIOD, [this] { UpdateNotification(); });
    // The first tick comes a period later, so the mark is set at once.
    UpdateNotification();
}

void ButtonRacing::UpdateNotification()
{
    if (_notification) {
        _notification->SetActive(NeedNotification());
    }
}

void ButtonRacing::OnDestroy()
{
    BasicButton::OnDestroy();
    _timerSub.Dispose();
}
