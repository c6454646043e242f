/*
 * Turns a component name into its index in a fixed table, or -1 for a name not listed.
 */
#include "Map/Components/MapComponentsPriory.h"

#include <algorithm>

const std::array<std::string_view, 1> MapComponentsPriory::Priories = {
    "MapLockZonesComponent",
};

int MapComponentsPriory::Of(std::string_view componentName)
{
    const auto found = std::find(Priories.begin(), Priories.end(), componentName);
    return found == Priories.end() ? -1 : static_cast<int>(found - Priories.begin());
}
