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
    if (User == nullptr && record->Info && Game::AllUsers != nullptr) {
        std::shared_ptr<UserData> user = Game::AllUsers->CreateUser(*record->Info, false);
        // The room's owner holds the room: holding the owner back would keep both alive for good.
        const bool owner = Offer != nullptr && user.get() == &Offer->Owner();
        User = owner ? std::shared_ptr<UserData>(std::shared_ptr<UserData>(), user.get()) : std::move(user);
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
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserAirshipPlayersUpdated(this));
    }
}

int UserAirshipPlayer::Place()
{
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
    AirshipTimeEnd -= fair != nullptr ? fair->AdvTimeForce : 0;
}

void UserAirshipPlayer::Free()
{
    if (User != nullptr) {
        User->Free(false);
    }
    User.reset();
}
