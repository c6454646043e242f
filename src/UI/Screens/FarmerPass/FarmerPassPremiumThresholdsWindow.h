#pragma once
// The offer of the premium pass for the premium prizes reached. Its prize
// views and purchase come with the window's full build; this form opens the
// registered window when there is a premium pass to sell.

#include "engine/core/Promise.h"

#include <optional>

class FarmerPassPremiumThresholdsWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassPremiumThresholdsWindow";

    // None, opening nothing, without a current pass, when its premium pass is
    // bought or has no bank position; otherwise resolved when the window closes.
    static std::optional<engine::Promise<void>> Of();
};
