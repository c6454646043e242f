#pragma once
// Where a player finds an offer's icon on the HUD: in its panel's list, paged
// into sight with the panel's down arrow. Icons that share a look are told
// apart by their place in the panel ("MiniGameIcon[2]"), as a player counts them.

#include <string>

namespace hud_offers {

// The stock sample's two mini-game events, in the left panel's order.
inline constexpr const char* FOREST = "MiniGameIcon[1]";
inline constexpr const char* SUBMARINE = "MiniGameIcon[2]";

inline std::string IconButton(const std::string& panel, const std::string& icon)
{
    return panel + "/Viewport/ScrollContent/" + icon + "/button";
}

// Script lines that page the panel until the icon is in sight.
inline std::string ShowIcon(const std::string& panel, const std::string& icon)
{
    return "tap-ui-until " + panel + "/BtnDown " + IconButton(panel, icon) + "\n";
}

// Script lines that page the panel to the icon and tap it.
inline std::string TapIcon(const std::string& panel, const std::string& icon)
{
    return ShowIcon(panel, icon) + "tap-ui " + IconButton(panel, icon) + "\n";
}

} // namespace hud_offers
