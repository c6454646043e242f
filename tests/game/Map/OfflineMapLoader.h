#pragma once
// The real map loader without the server: the change of area is answered at
// once, so a test can switch maps after the first load, or let a search
// switch to the farm, and get the map scene of the data folder each time.

#include "Map/MapLoader.h"

namespace test {

class OfflineMapLoader : public MapLoader {
public:
    engine::Promise<void> SendChangeAreaIntent(std::optional<std::string>, std::optional<std::string>, const UserMap&) override
    {
        return engine::Promise<void>::Resolved();
    }
};

} // namespace test
