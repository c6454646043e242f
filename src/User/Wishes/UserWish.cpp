#include "User/Wishes/UserWish.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Network/Queries/ServerObjects/Wishes/ServerUserWish.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

void UserWish::Update(const ServerUserWish& record, UserData&)
{
    if (HelpedUser == nullptr && record.User && record.User->Info && Game::AllUsers != nullptr) {
        // The player's own help names the player by a card of its own: the
        // player itself, held here, would outlive the game in a cycle through
        // the friend, and freeing the friend's wishes would free the player.
        const bool own = Game::User != nullptr && Game::User->Uid() == record.User->Info->Uid;
        HelpedUser = own ? std::make_shared<UserData>(record.User->Info->Uid) : Game::AllUsers->CreateUser(*record.User->Info, false);
        if (own) {
            HelpedUser->Init();
            HelpedUser->Update(*record.User);
        }
    }
    if (record.Status) {
        State = static_cast<UserWishState>(*record.Status);
    }
}
