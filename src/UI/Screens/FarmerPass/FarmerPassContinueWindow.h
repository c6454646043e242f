#pragma once
// The window that offers to continue a season of the farmer pass. Its price
// and continue command come with the window's full build; this form opens the
// registered window.

#include "engine/core/Promise.h"

class FarmerPassContinueWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassContinueWindow";

    // Resolved when the window closes, or at once when it does not open.
    static engine::Promise<void> Of(int season);
};
