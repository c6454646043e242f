/*
 * Passes a received referrer on to the player's registration data. Nothing is queued: a referrer
 * that arrives before the player exists is logged and then dropped.
 */
#include "Platform/Mobile/InstallRef/MobileInstallRef.h"

#include "Game.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

void MobileInstallRef::Init() { engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + "init"); }

void MobileInstallRef::UpdateRef(const std::optional<std::string>& newRef)
{
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + "Received Install Ref: " + newRef.value_or(""));
    if (!newRef || newRef->empty() || Game::User == nullptr || Game::User->RegisterData == nullptr) {
        return;
    }
    Game::User->RegisterData->SetInstallRef(*newRef);
}
