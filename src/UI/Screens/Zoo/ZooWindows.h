#pragma once
// The zoo's windows as the map objects name their openers
// ("ZooAviaryWindow.Of(5)", "ZooLockWindow.Of").

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class ZooWindows {
public:
    // The close promise of the zoo window named, or of a refused one (at once);
    // none when the name is no zoo window's.
    static std::optional<engine::Promise<void>> OpenNamed(const std::string& window);
};
