#include "User/Rating/UserRating.h"

#include "Game.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

UserRating::UserRating(const ServerUser& playerdata, std::int32_t score, std::int32_t rank)
    : UserRating(Game::AllUsers != nullptr ? Game::AllUsers->CreateUser(&playerdata, true) : nullptr, score, rank)
{
}

UserRating::UserRating(std::shared_ptr<UserData> userData, std::int32_t score, std::int32_t rank)
    : Rank(rank), Score(score), User(std::move(userData))
{
}
