#include "User/MiniGames/GlobalMiniGame.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGame.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include <stdexcept>

GlobalMiniGame::~GlobalMiniGame()
{
    if (Offer != nullptr) {
        Offer->Free();
    }
}

void GlobalMiniGame::Update(const ServerMiniGame* data)
{
    if (data == nullptr) {
        return;
    }
    Schedules.Update(data->Schedules ? &*data->Schedules : nullptr);
    if (data->Channel) {
        Subscribe(*data->Channel);
    }
    if (Offer == nullptr) {
        Offer = CreateOffer();
    }
    const bool newRoom = !data->Id.empty() && (CurrentMiniGame == nullptr || CurrentMiniGame->Id != data->Id);
    if (newRoom) {
        Free();
        CurrentMiniGame = CreateCurrentMiniGame(data->Id);
    }
    if (data->Data && CurrentMiniGame != nullptr) {
        CurrentMiniGame->Update(&*data->Data);
    }
    // Listeners read the room, so it is filled first.
    if (newRoom) {
        GlobalMiniGames::TriggerEventOnNewChannel(Offer.get());
    }
}

void GlobalMiniGame::Subscribe(const ServerChannel& channel)
{
    UserSockets* sockets = Game::User != nullptr ? Game::User->Sockets.get() : nullptr;
    if (sockets == nullptr || sockets->IsConnectedToChannel(channel)) {
        return;
    }
    if (Channel) {
        sockets->Unsubscribe(*Channel);
    }
    Channel = channel;
    sockets->Subscribe(channel);
}

void GlobalMiniGame::Free()
{
    if (CurrentMiniGame == nullptr) {
        return;
    }
    CurrentMiniGame.reset();
    if (Game::User != nullptr) {
        Game::User->InvokeUpdateUser();
    }
}

int GlobalMiniGame::MiniGameStatus() const
{
    if (CurrentMiniGame == nullptr) {
        const auto schedule = Schedules.GetFirstActiveSchedule();
        return schedule != nullptr && schedule->TimeLeft() > 0 ? STATUS_CAN_ACTIVATE : STATUS_NOT_AVAILABLE;
    }
    if (CurrentMiniGame->TimeLeft() >= 1 || !CurrentMiniGame->HasCurrentUser) {
        return CurrentMiniGame->PlayTimeLeft() >= 1 ? STATUS_ACTIVE : STATUS_CALCULATE;
    }
    return CurrentMiniGame->PrizeTaken ? STATUS_GOT_PRIZE : STATUS_CAN_GET_PRIZE;
}

std::string GlobalMiniGame::CapDetailedDesc() const
{
    const std::string gameType = CurrentMiniGame != nullptr ? CurrentMiniGame->GameType : std::string();
    return Game::Localize(gameType + "_competitions_cap_detailed");
}

std::shared_ptr<UserOfferMiniGame> GlobalMiniGame::CreateOffer() { throw std::logic_error("need override"); }

std::shared_ptr<::CurrentMiniGame> GlobalMiniGame::CreateCurrentMiniGame(const std::string&)
{
    throw std::logic_error("need override");
}
