#include "Tutors/Party/PartyForestStartTutor.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

int PartyForestStartTutor::SavedStep()
{
    if (Game::User == nullptr || Game::User->Settings == nullptr) {
        return 0;
    }
    return Game::User->Settings->GetInt(KEY);
}
