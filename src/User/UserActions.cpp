/*
 * Carries out the server's orders to the player. Update takes the "action" text of an entry, Run
 * picks the command, and an online mark ordered before the game has loaded waits in _sendOnlineSub
 * until the flag turns true.
 */
#include "User/UserActions.h"

#include "Game.h"
#include "GameLogger.h"
#include "User/UserData.h"

#include <optional>

namespace {

constexpr std::string_view ACTION_KEY = "action";
constexpr std::string_view ONLINE = "online";
constexpr std::string_view GAME_LOGS = "gamelogs";

void SendOnlineNow()
{
    if (Game::User != nullptr) {
        // False skips the foreground check in UserData::IsOnlineAvailable.
        Game::User->SendOnline(false);
    }
}

} // namespace

// The pending callback captures this, so it must end before the object does.
UserActions::~UserActions() { _sendOnlineSub.Dispose(); }

void UserActions::Update(const std::vector<Action>* list)
{
    if (list == nullptr) {
        return;
    }
    for (const Action& entry : *list) {
        if (auto action = entry.find(std::string(ACTION_KEY)); action != entry.end()) {
            Run(action->second);
        }
    }
}

void UserActions::Run(const std::string& action)
{
    if (action == ONLINE) {
        SendOnlineWhenLoaded();
    } else if (action == GAME_LOGS && Game::GameLogger != nullptr) {
        Game::GameLogger->SendGameLogs(false, std::nullopt);
    }
}

void UserActions::SendOnlineWhenLoaded()
{
    if (Game::IsLoaded.Value()) {
        SendOnlineNow();
        return;
    }
    _sendOnlineSub.Dispose();
    // The loaded flag answers with its current value (false) at once; the first true sends.
    _sendOnlineSub = Game::IsLoaded.Subscribe([this](bool loaded) { SendOnlineOnLoad(loaded); });
}

void UserActions::SendOnlineOnLoad(bool loaded)
{
    if (!loaded) {
        return;
    }
    // The wait ends before the mark goes out, so a later change of the flag sends no second one.
    _sendOnlineSub.Dispose();
    _sendOnlineSub = engine::Disposable();
    SendOnlineNow();
}
