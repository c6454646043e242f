#pragma once
// Binds the party forest window's template to its components by node name:
// the three views with the party forest board in the game view, the counters,
// the paging and help buttons, and the templates of the tool packs, the
// chests and the counters.

#include <cstddef>
#include <vector>

class ItemCountReactiveUserAmount;
class PartyForestWindow;

namespace engine {
class GameObject;
}

class PartyForestWindowLayout {
public:
    static constexpr const char* TOOLS_ITEM = "Panels/PartyForest/PartyForestToolsItem";
    static constexpr const char* CHEST_VIEW = "Panels/PartyForest/PartyForestChestView";
    static constexpr const char* CHEST_PRICE = "Panels/PartyForest/PartyForestChestPrice";
    static constexpr const char* COUNTER = "Panels/PartyForest/PartyForestCounter";

    PartyForestWindowLayout() = delete;

    // Returns the views in the order game, tools, keys (none missing).
    static std::vector<engine::GameObject*> Build(PartyForestWindow& window);
    // The panel's counter and copies of it, `count` in all, side by side.
    static std::vector<ItemCountReactiveUserAmount*> Counters(engine::GameObject* panel, std::size_t count);
    // Lays the children of a container out in a row, centred.
    static void Row(engine::GameObject& container, float step);
};
