#pragma once
// A fish: swims against the submarine; touched, it slows the run (the
// controller's part) and counts as landed once it has left the screen. The
// fish of a run take their two shapes in turn, 1, 2, 1 ... across all fish.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameFish : public SubmarineGameItem {
public:
    static constexpr int VARIANTS_COUNT = 2;
    // Shared by all fish, for as long as the game runs.
    static inline int CUR_VARIANT = 1;

    std::string ItemType() const override { return "fish"; }
    bool CanCollect() const override { return false; }
    bool NeedNormalPlayerCollisionBounds() const override { return true; }
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void OnSpawn() override;
    void OnFrameUpdate() override;
    void OnExitBounds() override { ResolveExitBounds(); }

    int Speed() const { return _speed; }

    // The shapes of the two variants, each on a child object of its own (set with the layout).
    engine::Collider2D* _collider1 = nullptr;
    engine::Collider2D* _collider2 = nullptr;

private:
    int _speed = 5;
};
