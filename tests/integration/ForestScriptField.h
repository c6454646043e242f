#pragma once
// The sample player set for playing the forest board in a script: two
// secateurs and a field whose middle row is cleared up to
// column 14, grass everywhere else, its last column 23.

#include "integration/DevServerWire.h"

#include <string>

namespace forest_script {

inline constexpr int SECATEURS = 1612;

// The player's forest entry, for the test's own additions.
inline devserver_wire::Json& PrepareField(devserver_wire::Json& player)
{
    using devserver_wire::Json;
    player["items"][std::to_string(SECATEURS)] = 2;
    Json cells = Json::object();
    for (int column = 0; column < 24; ++column) {
        for (int row = 1; row <= 5; ++row) {
            const bool cleared = row == 3 && column <= 14;
            cells[std::to_string(column)][std::to_string(row)] = {{"type", cleared ? 1 : 3}, {"hp", cleared ? 0 : 1}};
        }
    }
    Json& entry = player["mini_games"]["forest"]["Data"]["players"]["1"];
    entry["cell"] = cells;
    entry["last_coll"] = 23;
    return entry;
}

} // namespace forest_script
