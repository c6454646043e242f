/*
 * Hands the shared house logic the current user's bees, or null without a user.
 */
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"

#include "Game.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/UserData.h"

std::shared_ptr<UserAnimalCollectorBase> UserMapObjectHive::UserAnimal() const
{
    return Game::User != nullptr ? Game::User->Bees : nullptr;
}
