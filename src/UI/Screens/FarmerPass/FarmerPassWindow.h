#pragma once
// The farmer pass's own window. Its track, prizes and buttons come with the
// window's full build; this form opens the registered window and tells
// whether it is open.

#include "engine/core/Promise.h"

#include <vector>

class FarmerPassItemView;

class FarmerPassWindow {
public:
    static constexpr const char* CLASS_NAME = "FarmerPassWindow";

    // Resolved when the window closes, or at once when it does not open.
    static engine::Promise<void> Of();
    static bool isAtFarmerPass();
    // The threshold views of the open pass window, in order; none while it is closed.
    static std::vector<FarmerPassItemView*> ScrollItems();
};
