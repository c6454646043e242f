#pragma once
// A bonus: rises to the surface once it has come into view, bobs there and
// sways; collected, it feeds the battery counter with the config's bonus count.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameBonus : public SubmarineGameItem {
public:
    static constexpr float OFFSET_Y = 30;

    std::string ItemType() const override { return "bonus"; }
    // The counter a bonus feeds; bonuses share a boost badge with batteries.
    virtual std::string RealItemType() const { return "battery"; }
    int Value() const override;
    void OnStartCollectAnim() override;
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void SetPause(bool pause) override;
    void OnSpawn() override;
    void OnFrameUpdate() override;
    void OnVisibleTriggered() override;
    void OnExitBounds() override;

    float TopY() const { return _topY; }
    int Speed() const { return _speed; }

protected:
    void OnTopWater();
    void StopMotion();

    int _speed = 5;
    engine::Tween _topWaterTween;
    engine::Tween _tudaSudaTween;
    float _topY = 0;
};
