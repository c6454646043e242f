#include "Tutors/Party/PartySubmarineTutor.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

bool PartySubmarineTutor::WasTutor(int tutor)
{
    if (Game::User == nullptr || Game::User->Settings == nullptr || tutor < 0 || tutor > 30) {
        return false;
    }
    return (Game::User->Settings->GetInt(KEY) & (1 << tutor)) != 0;
}
