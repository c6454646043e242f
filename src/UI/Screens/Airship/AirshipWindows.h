#pragma once
// The airship fair's windows as the airship's map object names their openers
// ("AirshipWindow.Of(45)" with the map object's id, "AirshipRewardWindow.Of").

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class AirshipWindows {
public:
    // The close promise of the window named (resolved at once for a refused or
    // waiting one); none when the name is no airship fair window's.
    static std::optional<engine::Promise<void>> OpenNamed(const std::string& window);
};
