/*
 * Builds the promise chains that close the windows and, in the longer form, bring the player to
 * the home farm. Each step starts only after the promise before it has resolved, so callers can
 * act on the map in their own Then.
 */
#include "UI/Hints/ItemSourceHintChain.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Waits.h"

#include <string>

namespace {

engine::Promise<void> CloseWindows(std::string_view reason)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CloseAllScreensPromise(reason, false) : engine::Promise<void>::Resolved();
}

} // namespace

engine::Promise<void> ItemSourceHintChain::CloseAllWindows(std::string_view reason)
{
    return CloseWindows(reason).Then([] { return engine::Waits::NextFrame(); });
}

engine::Promise<void> ItemSourceHintChain::CloseAllWindowsAndGoHome(std::string_view reason)
{
    return CloseWindows(reason)
        .Then([] {
            // The map is read when this step runs, since it may change while the windows close.
            MapBase* map = Game::Map();
            Game* game = Game::Instance();
            // The player's own island or zoo is theirs too, but only the farm has the sources.
            const bool home = map != nullptr && map->IsHome() && map->IsFarm();
            return home || game == nullptr ? engine::Promise<void>::Resolved() : game->GoToUserFarm();
        })
        .Then([] {
            // Fetched again because the trip home may have put another map in place; a pointer
            // kept from the step before could be stale.
            MapBase* map = Game::Map();
            return map != nullptr ? map->FinishedLoadingPromise : engine::Promise<void>::Resolved();
        })
        .Then([] { return engine::Waits::NextFrame(); });
}
