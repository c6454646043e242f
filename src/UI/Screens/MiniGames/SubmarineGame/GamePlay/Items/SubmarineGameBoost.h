#pragma once
// A boost: when touched it pulls the collectable items inside its area
// towards the submarine; coins, batteries and bonuses gather in a counter
// badge per counter, other items run their own collection.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

#include <array>
#include <string_view>

namespace engine {
class CircleCollider2D;
}

class SubmarineGameBoost : public SubmarineGameItem {
public:
    static constexpr std::array<std::string_view, 3> SPECIAL_ANIM_TYPES{"coin", "battery", "bonus"};

    std::string ItemType() const override { return "boost"; }
    bool CanAffectOther() const override { return true; }
    bool IsAffect(SubmarineGameItem& item) const override;
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void OnSpawn() override;

    // The pull of one item towards the submarine; resolves after 1 to 2 seconds.
    static ItemPromise AnimItemFunction(SubmarineGameItem& item, SubmarineGameItemsContainer& itemsContainer);

    // The pull area (set with the layout).
    engine::CircleCollider2D* _affectCollider = nullptr;
};
