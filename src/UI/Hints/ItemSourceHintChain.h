#pragma once
// The first steps of the hints' navigating buttons: every window closes, then
// the player's home farm is shown (going there first from any other map) and
// has finished loading.

#include "engine/core/Promise.h"

#include <string_view>

class ItemSourceHintChain {
public:
    ItemSourceHintChain() = delete;

    // Resolves one frame after the windows closed.
    static engine::Promise<void> CloseAllWindows(std::string_view reason);
    // Resolves one frame after the home farm finished loading.
    static engine::Promise<void> CloseAllWindowsAndGoHome(std::string_view reason);
};
