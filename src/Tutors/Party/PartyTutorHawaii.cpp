#include "Tutors/Party/PartyTutorHawaii.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

bool PartyTutorHawaii::WasTutorStatic(int step)
{
    if (Game::User == nullptr || Game::User->Settings == nullptr) {
        return false;
    }
    return (Game::User->Settings->GetInt(KEY) & step) == step;
}
