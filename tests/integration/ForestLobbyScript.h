#pragma once
// The script lines that open the forest lobby on the sample farm as a player
// does it the first time: its icon, then its greeting and its animated
// tutorial tapped away.

#include "integration/HudOfferIcons.h"

#include <string>

namespace forest_lobby {

inline std::string Open()
{
    return "wait 1\n" + hud_offers::TapIcon("panelLeft", hud_offers::FOREST)
        + "wait-ui ForestMainWindow\nwait 3\ntap 300 300\nwait-ui ForestGameAnimTutorWindow\nwait 1\n"
          "tap-ui ForestGameAnimTutorWindow/Content/Panel/closeButton\nwait 2\n";
}

} // namespace forest_lobby
