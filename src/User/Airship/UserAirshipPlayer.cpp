/*
 * Keeps one room slot in step with its server entries and answers the questions that depend on its
 * user or on the clock. Fields missing from an entry keep their values, and each applied entry
 * ends with an event.
 */
#include "User/Airship/UserAirshipPlayer.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipPlayer.h"
#include "Static/Offers/AirshipOfferFair.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Airship/UserAirshipOffer.h"
#include "User/UserData.h"

#include <algorithm>

void UserAirshipPlayer::Update(const ServerUserAirshipPlayer* record)
{
    if (record == nullptr) {
        return;
    }
    if (User == nullptr && record->Info) {
        // Done first, because IsCurrent() below depends on User. Once set, the user is not
        // replaced by later entries.
        User = MakeUser(*record->Info);
    }
    Score = record->Score.value_or(Score);
    if (record->GotPrize) {
        GotPrize = *record->GotPrize > 0;
    }
    AirshipTimeEnd = record->AirshipTimeEnd.value_or(AirshipTimeEnd);
    if (record->G && IsCurrent() && Offer != nullptr) {
        Offer->SetSentCounts(*record->G);
    }
    ThresholdCurProgress = record->CurProgress.value_or(ThresholdCurProgress);
    ThresholdMaxProgress = record->MaxProgress.value_or(ThresholdMaxProgress);
    if (record->Reward) {
        ThresholdReward = *record->Reward;
    }
    Rank = record->Rank.value_or(Rank);
    // Triggered last, so that listeners see the whole entry applied.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserAirshipPlayersUpdated(this));
    }
}

std::shared_ptr<UserData> UserAirshipPlayer::MakeUser(const ServerUserInfo& info) const
{
    // The room's owner is the current player, who holds the room: a reference back that owned it would keep
    // both alive for good, and re-applying this thin record to the player would only reset its switches.
    if (Offer != nullptr && info.Uid == Offer->Owner().Uid()) {
        // This aliasing pointer owns nothing: it compares as non-null and can be dereferenced, but
        // its use count is 0 and it does not keep the player alive.
        return std::shared_ptr<UserData>(std::shared_ptr<UserData>(), &Offer->Owner());
    }
    return Game::AllUsers != nullptr ? Game::AllUsers->CreateUser(info, false) : nullptr;
}

int UserAirshipPlayer::Place()
{
    // Ranks start at 1, so 0 means that none was given. The computed place sorts the room's player
    // list as a side effect.
    if (Rank >= 1 || Offer == nullptr) {
        return Rank;
    }
    return Offer->GetPlayerPlace(this);
}

std::int64_t UserAirshipPlayer::AirshipTimeLeft() const
{
    return std::max<std::int64_t>(0, AirshipTimeEnd - GameTime::Now());
}

bool UserAirshipPlayer::IsCurrent() const { return User != nullptr && User->IsCurrent(); }

void UserAirshipPlayer::OnSpeedUpAdv()
{
    const AirshipOfferFair* fair = Game::Static != nullptr ? Game::Static->AirshipOffer.get() : nullptr;
    // The end may move into the past; AirshipTimeLeft() then reports 0.
    AirshipTimeEnd -= fair != nullptr ? fair->AdvTimeForce : 0;
}

void UserAirshipPlayer::Free()
{
    if (User != nullptr) {
        User->Free(false);
    }
    User.reset();
}
