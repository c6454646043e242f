#pragma once
// The contest windows the airship on the farm opens by the name of their
// opener ("PvpEnterWithPrizeWindow.Of(7)"): the buy, entry, rating and finish
// windows. The promise follows each window's own: the entry window's stays
// pending when it closes without entering, so the airship's next step waits.

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class PvpWindows {
public:
    // None for a name that is no contest window's opener.
    static std::optional<engine::Promise<void>> OpenNamed(const std::string& window);
};
