/*
 * Recognizes the local player by Uid; an empty Uid never matches.
 */
#include "User/MiniGames/UserMiniGameDataBase.h"

#include "Game.h"
#include "User/UserData.h"

bool UserMiniGameDataBase::IsCurrentUser() const
{
    return Game::User != nullptr && !Uid.empty() && Uid == Game::User->Uid();
}
