#pragma once
// A flow of the party run: a stream the submarine swims through. In view its
// pictures pulse one after another; touched, it speeds the run up and stays
// where it is; its collection ends once it has left the screen. A boost's
// magnet never pulls it in.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

#include "engine/core/Color.h"
#include "engine/core/Sequence.h"

#include <vector>

namespace engine {
class Image;
} // namespace engine

class PartySubmarineGameFlow : public SubmarineGameItem {
public:
    static constexpr float PULSE_SCALE = 1.4f;

    std::string ItemType() const override { return "flow"; }
    bool CanCollect() const override { return false; }
    bool NeedNormalPlayerCollisionBounds() const override { return true; }
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void SetPause(bool pause) override;
    void OnSpawn() override;
    void OnVisibleTriggered() override { StartAnimation(); }
    void OnExitBounds() override;
    // One pulse round over the pictures, restarted without end.
    void StartAnimation();
    bool IsPulsing() const { return _animTween.IsActive(); }

    // Set with the template.
    float animTime = 1.2f;
    std::vector<engine::Image*> images;
    engine::Color color{0.55f, 0.85f, 1, 1};

protected:
    void OnDestroy() override;

private:
    void StopAnimation();

    engine::Sequence _animTween;
};
