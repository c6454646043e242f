#include "User/Wishes/UserWish.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

void UserWish::Update(const ServerUserWish& record, UserData&)
{
    if (HelpedUser == nullptr && record.User && record.User->Info && Game::AllUsers != nullptr) {
        HelpedUser = Game::AllUsers->CreateUser(*record.User->Info, false);
    }
    if (record.Status) {
        State = static_cast<UserWishState>(*record.Status);
    }
}
