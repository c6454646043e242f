/*
 * Tracks application focus through the reloader's events and gives platforms without sharing a
 * ShareText that only logs.
 */
#include "Platform/Mobile/Share/AbstractShare.h"

#include "Game.h"
#include "GameReloader.h"

#include "engine/core/Log.h"

// The handlers capture this, so they must not outlive the object.
AbstractShare::~AbstractShare() { RemoveListeners(); }

void AbstractShare::AddListeners()
{
    // Keeps a repeated Init from subscribing twice.
    RemoveListeners();
    ::GameReloader* reloader = Game::GameReloader();
    if (reloader == nullptr) {
        return;
    }
    _focusHandlers.Add(reloader->ApplicationFocus.Subscribe([this] { _isFocus = true; }));
    _focusHandlers.Add(reloader->ApplicationUnFocus.Subscribe([this] { _isFocus = false; }));
}

void AbstractShare::RemoveListeners() { _focusHandlers.Clear(); }

// The callback is not called, so a caller gets no result here.
void AbstractShare::ShareText(
    const std::string&, const std::string&, ShareCallback, const engine::Texture*, const std::string&)
{
    engine::Log::Write(engine::LogLevel::Debug, "No sharing set up for this platform.");
}

std::string_view AbstractShare::ResultName(ShareResult result)
{
    switch (result) {
    case ShareResult::Shared: return "Shared";
    case ShareResult::NotShared: return "NotShared";
    case ShareResult::Unknown: break;
    }
    return "Unknown";
}
