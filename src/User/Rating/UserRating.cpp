#include "User/Rating/UserRating.h"

#include "Game.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

UserRating::UserRating(const ServerUser& playerdata, std::int32_t score, std::int32_t rank)
    : UserRating(Game::AllUsers != nullptr ? Game::AllUsers->CreateUser(&playerdata, true) : nullptr, score, rank)
{
}

namespace {

// The current player owns its ratings: a line of its own that owned the player back would keep both alive for good.
std::shared_ptr<UserData> RatedPlayer(std::shared_ptr<UserData> user)
{
    if (user != nullptr && user == Game::User) {
        return std::shared_ptr<UserData>(std::shared_ptr<UserData>(), user.get());
    }
    return user;
}

} // namespace

UserRating::UserRating(std::shared_ptr<UserData> userData, std::int32_t score, std::int32_t rank)
    : Rank(rank), Score(score), User(RatedPlayer(std::move(userData)))
{
}
