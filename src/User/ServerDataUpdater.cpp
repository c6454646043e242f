/*
 * Checks a server answer and runs it through the ordered list of steps. Update first needs a
 * player and a valid request manager, then turns away answers that call for a newer client or
 * reveal a second copy, and only then raises Updated and runs the steps. Each step receives the
 * same answer and returns false to end the run. Socket subscriptions are held back around the
 * steps and released afterwards, even when a step ends the run early. The steps here cover player
 * records, global data, drops, switches and windows.
 */
#include "User/ServerDataUpdater.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ServerWindowsController.h"
#include "User/Sockets/UserSockets.h"
#include "User/Ad/UserAds.h"
#include "User/SessionData.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"

namespace {

// Looked up anew at each call instead of being kept, since the player and its sockets can change
// while an answer is applied.
UserSockets* CurrentSockets()
{
    return Game::User != nullptr ? Game::User->Sockets.get() : nullptr;
}

} // namespace

void ServerDataUpdater::Update(const BaseApiResponse& response)
{
    if (!CanApply()) {
        return;
    }
    Game* game = Game::Instance();
    // The version is tested before the session key, so an answer that fails both tests is reported
    // as a version error only.
    if (NeedsNewerVersion(response)) {
        engine::Log::Write(engine::LogLevel::Info, "[Game] app version = " + Game::AppVersion);
        engine::Log::Write(engine::LogLevel::Info, "[Game] server version = " + response.Version);
        if (game != nullptr) {
            game->OnVersionError();
        }
        return;
    }
    if (IsSecondCopy(response)) {
        if (game != nullptr) {
            game->OnSskError();
        }
        return;
    }
    // Channels named while the answer is applied are subscribed together at its end.
    if (UserSockets* sockets = CurrentSockets()) {
        sockets->StartDelaySubscribing();
    }
    // Handlers run before the first step, so they see the player's state as it was before this
    // answer's steps.
    Updated.Invoke(response);
    // A false result leaves the loop but not the method: the delayed subscriptions below must
    // still be released.
    for (Step step : Steps) {
        if (!(this->*step)(response)) {
            break;
        }
    }
    // Asked again: a forced change of account may have replaced the player.
    if (UserSockets* sockets = CurrentSockets()) {
        sockets->StopDelaySubscribing();
    }
}

bool ServerDataUpdater::CanApply()
{
    // The steps use Game::User without testing it again, and rely on this check. The order matters
    // too, as each pointer is tested before it is followed.
    return Game::User != nullptr && Game::Network != nullptr && Game::Network->QueryManager != nullptr
        && Game::Network->QueryManager->IsValid;
}

bool ServerDataUpdater::NeedsNewerVersion(const BaseApiResponse& response)
{
    // An answer without a version passes.
    return !response.Version.empty() && !Utils::CheckValidVersion(response.Version);
}

bool ServerDataUpdater::IsSecondCopy(const BaseApiResponse& response)
{
    // All five conditions must hold. An answer without a key, one marked with Fstssk, a game still
    // loading or a missing stored key each let the answer through; the stored key is tested before
    // it is dereferenced for the comparison.
    return response.Ssk && !response.Fstssk && Game::IsLoaded.Value() && Game::SessionKey
        && *Game::SessionKey != *response.Ssk;
}

bool ServerDataUpdater::ApplyUsers(const BaseApiResponse& response)
{
    if (response.Users == nullptr) {
        return true;
    }
    const std::string current = Game::User->Uid();
    // The signed-in player's record is raised ahead of the others whatever its place in the map,
    // so handlers for other players run with the own record already handed out. With records a, b
    // and c and current player b, the order is b, a, c.
    auto own = response.Users->find(current);
    if (own != response.Users->end()) {
        RaiseUser(current, own->second);
    }
    for (const auto& [uid, record] : *response.Users) {
        if (uid != current) {
            RaiseUser(uid, record);
        }
    }
    return true;
}

void ServerDataUpdater::RaiseUser(const std::string& uid, const ServerUser& record)
{
    if (record.Info && !record.Info->Uid.empty()) {
        UpdatedUser.Invoke(record);
        return;
    }
    // Each player finds its record by the uid of "info", which the key gives when missing.
    ServerUser filled = record;
    // The record is const, so the uid goes into a copy. An Info that exists with an empty uid
    // keeps its other fields and only has the uid filled in.
    if (!filled.Info) {
        filled.Info.emplace();
    }
    filled.Info->Uid = uid;
    UpdatedUser.Invoke(filled);
}

bool ServerDataUpdater::ApplyGlobal(const BaseApiResponse& response)
{
    // Both calls are made for each answer, with a null pointer when the section is absent;
    // UpdateGlobal and UpdateSupport are the ones to tell the two cases apart.
    Game::User->UpdateGlobal(response.Global.get());
    Game::User->UpdateSupport(response.Support ? &*response.Support : nullptr);
    return true;
}

bool ServerDataUpdater::ApplyDrops(const BaseApiResponse& response)
{
    // As with the global section, a missing drop is passed on as null and not skipped.
    Game::User->OnDrop(response.Drop ? &*response.Drop : nullptr);
    Game::User->OnSawmillDrop(response.DropSawmil ? &*response.DropSawmil : nullptr);
    return true;
}

bool ServerDataUpdater::ApplySwitches(const BaseApiResponse& response)
{
    // Each switch is optional, and one the answer leaves out keeps its present value. Absent is
    // therefore different from false.
    if (response.DebugConsole) {
        Game::NeedDebugConsole = *response.DebugConsole;
    }
    if (response.EnergyLogger) {
        Game::SetIsEnergyLogger(*response.EnergyLogger);
    }
    if (response.GDPR && Game::Session != nullptr) {
        Game::Session->NeedGDPRFromServer = *response.GDPR;
    }
    if (response.GDPR && Game::Static != nullptr && Game::Static->Settings != nullptr) {
        Game::Static->Settings->NEED_GDPR_FROM_SERVER = *response.GDPR;
    }
    if (response.Tester) {
        Game::User->SetTester(*response.Tester);
    }
    if (response.ServerAdvert && Game::User->Ads != nullptr) {
        Game::User->Ads->OnServerAd(engine::json::FromJson<UserServerAdvert>(*response.ServerAdvert));
    }
    // Runs after the tester flag is stored, so a change in this answer takes effect here at once.
    // It also runs when the answer has no tester flag, using the flag the player already has.
    if (Game::IsLoaded.Value()) {
        Game::SetIsDebugConsole(Game::User->IsTester());
    }
    return true;
}

bool ServerDataUpdater::ApplyWindows(const BaseApiResponse& response)
{
    if (Game::ServerWindowsController == nullptr) {
        return true;
    }
    if (response.Windows) {
        Game::ServerWindowsController->Update(*response.Windows);
    }
    if (response.WindowsOnIdle) {
        Game::ServerWindowsController->UpdateOnIdle(*response.WindowsOnIdle);
    }
    return true;
}
