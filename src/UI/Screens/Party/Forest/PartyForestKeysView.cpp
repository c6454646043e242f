/*
 * Builds a view for each of the forest's chests and passes timer ticks on to them. The two actions
 * it hands out turn a chest's refusal into a rejected promise and otherwise resolve as soon as the
 * forest has been asked.
 */
#include "UI/Screens/Party/Forest/PartyForestKeysView.h"

#include "UI/Screens/Party/Forest/PartyForestChestView.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/Offers/Party/PartyForestChest.h"
#include "User/Offers/Party/UserPartyForest.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>

void PartyForestKeysView::Init(PartyForestWindow* window)
{
    _window = window;
    _forest = window != nullptr ? window->Forest() : nullptr;
    if (_forest == nullptr || chestsContainer == nullptr || !chestTemplate) {
        return;
    }
    // A local copy lets the actions capture the forest alone, not this view.
    UserPartyForest* forest = _forest;
    const auto open = [forest](PartyForestChest& chest) {
        if (!chest.CanRun()) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("The chest cannot open")));
        }
        forest->OpenChest(chest);
        return engine::Promise<void>::Resolved();
    };
    const auto speedUp = [forest](PartyForestChest& chest) {
        // With a request already on its way, the action resolves without sending another.
        if (!chest.QuerySent) {
            if (!chest.CanSpeedUp()) {
                return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No speed-up")));
            }
            forest->SpeedupChest(chest);
        }
        return engine::Promise<void>::Resolved();
    };
    const std::size_t count = forest->Chests.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto* view = chestTemplate->Instantiate(chestsContainer).GetComponent<PartyForestChestView>();
        if (view == nullptr) {
            continue;
        }
        // Four chests become small, medium, medium and big; a single one is small, as the first
        // test wins.
        const char* look = i == 0 ? SMALL_CHEST : i + 1 == count ? BIG_CHEST : MEDIUM_CHEST;
        view->Init(_window, forest->Chests[i], open, speedUp, look);
        _chests.push_back(view);
    }
}

void PartyForestKeysView::OnTimer()
{
    for (PartyForestChestView* chest : _chests) {
        chest->OnTimer();
    }
}
