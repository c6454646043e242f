/*
 * Hands the shared house logic the current user's squirrels, or null while there is no user.
 */
#include "User/Map/AnimalCollectors/UserMapObjectSquirrelsHouse.h"

#include "Game.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/UserData.h"

std::shared_ptr<UserAnimalCollectorBase> UserMapObjectSquirrelsHouse::UserAnimal() const
{
    return Game::User != nullptr ? Game::User->Squirrels : nullptr;
}
