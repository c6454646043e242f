#pragma once
// The zoo's windows as the map objects name their openers
// ("ZooAviaryWindow.Of(5)", "ZooLockWindow.Of").

#include "engine/core/Promise.h"

#include <optional>
#include <string>
#include <string_view>

class ZooWindows {
public:
    // The close promise of the zoo window named, or of a refused one (at once);
    // none when the name is no zoo window's.
    static std::optional<engine::Promise<void>> OpenNamed(const std::string& window);
    // The number in "Name.Of(number)", when the window is named by that opener.
    static std::optional<int> OpenerArgument(std::string_view window, std::string_view opener);
};
