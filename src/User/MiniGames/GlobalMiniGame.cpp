#include "User/MiniGames/GlobalMiniGame.h"

#include "User/MiniGames/CurrentMiniGame.h"
#include "User/Offers/UserOfferMiniGame.h"

GlobalMiniGame::~GlobalMiniGame()
{
    if (Offer != nullptr) {
        Offer->Free();
    }
}

void GlobalMiniGame::OnServerData()
{
    if (Offer == nullptr) {
        Offer = CreateOffer();
    }
}

void GlobalMiniGame::Clear() { CurrentMiniGame.reset(); }

int GlobalMiniGame::MiniGameStatus() const
{
    if (CurrentMiniGame == nullptr) {
        return Schedules.GetFirstActiveSchedule() != nullptr ? STATUS_CAN_ACTIVATE : STATUS_NOT_AVAILABLE;
    }
    if (CurrentMiniGame->TimeLeft() < 1) {
        return CurrentMiniGame->PrizeTaken ? STATUS_GOT_PRIZE : STATUS_CAN_GET_PRIZE;
    }
    return CurrentMiniGame->PlayTimeLeft() >= 1 ? STATUS_ACTIVE : STATUS_CALCULATE;
}
