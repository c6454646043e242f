/*
 * Turns the server's rating answers into players a window can show and keeps one list for each
 * rating type. Update files an answer by LastType alone, so SetLastType has to run first; while
 * LastType is still 0 no list changes. UpdateByUsers builds the replacement list, and
 * GetUsersByType hands out copies of the stored ones.
 */
#include "User/MiniGames/MiniGameRating.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/UserMiniGameDataBase.h"

void MiniGameRating::Update(const Answer* data)
{
    if (data == nullptr) {
        return;
    }
    switch (LastType) {
    case RATING_GLOBAL:
        _global = UpdateByUsers(*data);
        break;
    case RATING_COMMUNITY:
        _community = UpdateByUsers(*data);
        break;
    case RATING_FRIENDS:
        _friends = UpdateByUsers(*data);
        break;
    default:
        break;
    }
    // Raised even when LastType matched no list; without a room the event carries a null offer.
    GlobalMiniGames::TriggerEventOnRatingUpdated(GlobalMiniGame != nullptr ? GlobalMiniGame->Offer.get() : nullptr);
}

MiniGameRating::Users MiniGameRating::UpdateByUsers(const Answer& data)
{
    Users result;
    for (const auto& [place, record] : data) {
        // Only a missing score drops the record: a score of 0 stays, and so does a record without
        // user info, with an empty name and level 0.
        if (!record.Score) {
            continue;
        }
        auto user = std::make_shared<UserMiniGameDataBase>();
        if (record.User && record.User->Info) {
            const auto& info = *record.User->Info;
            user->Uid = info.Uid;
            user->Level = info.Level.value_or(0);
            user->Avatar = info.AvatarURL;
            user->Name = info.FirstName;
        }
        user->Place = place;
        user->Score = *record.Score;
        result.push_back(std::move(user));
    }
    return result;
}

MiniGameRating::Users MiniGameRating::GetUsersByType(int type) const
{
    switch (type) {
    case RATING_GLOBAL:
        return _global;
    case RATING_COMMUNITY:
        return _community;
    case RATING_FRIENDS:
        return _friends;
    default:
        return {};
    }
}
