#pragma once
// Binds the party submarine lobby's template to its components by node name:
// the three views with their parts, the bottom counters, the arrows and the
// help button, and the templates of the upgrade items, fuel entries, price
// views, counters and store cells.

#include <vector>

class PartySubmarineWindow;

namespace engine {
class GameObject;
}

class PartySubmarineWindowLayout {
public:
    static constexpr const char* UPGRADE_ITEM = "Panels/PartySubmarine/PartySubmarineUpgradeItem";
    static constexpr const char* FUEL_ITEM = "Panels/PartySubmarine/PartySubmarineFuelItem";
    static constexpr const char* PRICE_VIEW = "Panels/PartySubmarine/PartySubmarinePriceView";
    static constexpr const char* COUNTER = "Panels/PartySubmarine/PartySubmarineCounter";
    static constexpr const char* STORE_CELL = "Panels/PartySubmarine/PartySubmarineStoreCell";
    static constexpr const char* SPARKLE_SKELETON = "Windows/PartySubmarine/PartySubmarineSparkle.skeleton.json";
    static constexpr float STORE_CELL_WIDTH = 150;
    static constexpr float STORE_CELL_HEIGHT = 170;
    // The store's least cells fill its view's two lines whole.
    static constexpr int STORE_LINES = 2;

    PartySubmarineWindowLayout() = delete;

    // Returns the views in the order main, fuel, store (none missing).
    static std::vector<engine::GameObject*> Build(PartySubmarineWindow& window);
    // A copy of the counter template in `panel`.
    static engine::GameObject* AddCounter(engine::GameObject& panel);
    // Lays the shown children of a container out in a line, `step` apart, centred.
    static void Line(engine::GameObject& container, float step, bool horizontal);
};
