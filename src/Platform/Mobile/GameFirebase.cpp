/*
 * Runs the dependency check at most once per instance and shares its outcome through one stored
 * promise. Init starts the check, and OnChecked settles the promise on the main thread.
 */
#include "Platform/Mobile/GameFirebase.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Mobile/FirebaseDependencyCheck.h"
#include "User/UserData.h"

#include <memory>
#include <stdexcept>

namespace {

constexpr const char* UNRESOLVED = "Could not resolve all Firebase dependencies: ";

std::unique_ptr<GameFirebase>& Slot()
{
    static std::unique_ptr<GameFirebase> instance;
    return instance;
}

} // namespace

GameFirebase& GameFirebase::Instance()
{
    if (Slot() == nullptr) {
        Slot().reset(new GameFirebase());
    }
    return *Slot();
}

void GameFirebase::Reset() { Slot().reset(); }

engine::Promise<void> GameFirebase::Init()
{
    if (IsInitialized) {
        return engine::Promise<void>::Resolved();
    }
    // Covers both a check still running and an earlier rejection: callers get the same promise and
    // no second check starts.
    if (_initPromise) {
        return *_initPromise;
    }
    _initPromise = engine::Promise<void>();
    // With no player yet, Firebase counts as enabled, so only an existing player with the flag off
    // is refused.
    if (Game::User == nullptr || Game::User->FirebaseEnabled) {
        FirebaseDependencyCheck::CheckAndFixDependencies().Done([](const std::string& status) {
            Game::ExecuteOnMainThread([status] { Instance().OnChecked(status); });
        });
    } else {
        GameLogger::warning("[GameFirebase] Firebase is not enabled from server. To enable, write: firebase_enabled=true");
        _initPromise->Reject();
    }
    return *_initPromise;
}

void GameFirebase::OnChecked(const std::string& status)
{
    _dependencyStatus = status;
    if (status == FirebaseDependencyCheck::AVAILABLE) {
        // Set before resolving, so that callbacks run by Resolve already see the flag.
        IsInitialized = true;
        _initPromise->Resolve();
        return;
    }
    GameLogger::warning(std::string("[GameFirebase] ") + UNRESOLVED + status);
    _initPromise->Reject(std::make_exception_ptr(std::runtime_error(UNRESOLVED + status)));
}
