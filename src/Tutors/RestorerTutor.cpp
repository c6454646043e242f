/*
 * Answers from the player's settings, giving false while no user or settings are loaded.
 */
#include "Tutors/RestorerTutor.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

bool RestorerTutor::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(KEY) > 0;
}
