/*
 * Fills the fields common to the commands from global game state and writes them as JSON.
 * TakeCommonValues copies them, PrepareToSend adds the last window, and SetAsMulti clears the ones
 * a batch carries itself. SetAsMulti has to come after TakeCommonValues, which would otherwise
 * fill them again.
 */
#include "Network/Queries/BaseApiRequest.h"

#include "engine/json/RecordCodec.h"

#include "Core/Ads/AdOptions.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <utility>

namespace {

void Warn(std::string_view text) { engine::Log::Write(engine::LogLevel::Warning, text); }

void WarnMissingLinks()
{
    // Each pointer is tested before anything behind it is read, so a missing link ends its chain
    // with one warning. Nothing is stopped here.
    if (Game::User == nullptr) {
        Warn("Game.User == null");
    } else if (Game::User->RegisterData == nullptr) {
        Warn("Game.User.RegisterData == null");
    } else {
        if (!Game::User->RegisterData->Uid) {
            Warn("Game.User.RegisterData.Uid == null");
        }
        if (!Game::User->RegisterData->AuthKey) {
            Warn("Game.User.RegisterData.AuthKey == null");
        }
    }
    if (Game::Social == nullptr) {
        Warn("Game.Social == null");
    } else if (!Game::Social->Network) {
        Warn("Game.Social.Network == null");
    }
}

} // namespace

BaseApiRequest::BaseApiRequest(std::string action) : Action(std::move(action)) {}

void BaseApiRequest::TakeCommonValues()
{
    WarnMissingLinks();
    Version = Game::AppVersion;
    // Without a user or register data, Uid and AuthKey keep their previous values.
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        Uid = Game::User->RegisterData->Uid;
        AuthKey = Game::User->RegisterData->AuthKey;
    }
    if (Game::Social != nullptr) {
        SocialNetwork = Game::Social->Network;
    }
    Time = GameTime::Now();
}

void BaseApiRequest::PrepareToSend()
{
    if (!GetLastWindow) {
        return;
    }
    std::optional<std::string> window = GetLastWindow();
    // A missing or empty name leaves LastWindow as it was.
    if (window && !window->empty()) {
        LastWindow = std::move(window);
    }
}

void BaseApiRequest::SetAsMulti()
{
    // Time is kept, so each inner request still tells its own moment.
    Version.reset();
    SocialNetwork.reset();
    Uid.reset();
    AuthKey.reset();
}

engine::json::Value BaseApiRequest::Write() const { return engine::json::ToJson(*this); }

void BaseApiRequest::UpdateByAdOptions(const AdOptions* adOptions)
{
    if (adOptions == nullptr) {
        return;
    }
    adp_id = adOptions->Adp_id;
    stm = adOptions->Stm;
    tp = adOptions->Tp;
    AdvertParams = adOptions->AdvertParams;
}

// Explicit instantiation emits the codec's code in this translation unit.
template struct engine::json::RecordCodec<BaseApiRequest>;
