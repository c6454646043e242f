#pragma once
// The story's dialogue windows as the map objects name their openers
// ("StoryAviaryWindow.OfUnlock(2)", "StoryNotAvailableDialogWindow.Of").

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class StoryScreens {
public:
    // The close promise of the window named, or of a refused one (at once);
    // none when the name is no story window's.
    static std::optional<engine::Promise<void>> OpenNamed(const std::string& window);
};
