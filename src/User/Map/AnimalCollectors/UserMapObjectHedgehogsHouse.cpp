/*
 * Hands the shared house logic the current user's hedgehogs, or null while there is no user.
 */
#include "User/Map/AnimalCollectors/UserMapObjectHedgehogsHouse.h"

#include "Game.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/UserData.h"

std::shared_ptr<UserAnimalCollectorBase> UserMapObjectHedgehogsHouse::UserAnimal() const
{
    return Game::User != nullptr ? Game::User->Hedgehogs : nullptr;
}
