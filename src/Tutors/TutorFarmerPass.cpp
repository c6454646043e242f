#include "Tutors/TutorFarmerPass.h"

#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

void TutorFarmerPass::OnFPTokenObtain(bool /*checkOnly*/) {}

engine::Promise<void> TutorFarmerPass::OnFPDoubleTokenObtain() { return engine::Promise<void>::Resolved(); }

engine::Promise<void> TutorFarmerPass::OnMuseumItemObtain() { return engine::Promise<void>::Resolved(); }

void TutorFarmerPass::saveFpTokenTutor()
{
    fpTokenTutor = true;
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Save("fp_token", 1);
    }
}
