#pragma once
// The season entry window of the farmer pass. Its season views come with the
// window's full build; this form opens the registered window.

#include "engine/core/Promise.h"

class FarmerPassEnterWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassEnterWindow";

    // Resolved when the window closes, or at once when it does not open.
    static engine::Promise<void> Of();
};
