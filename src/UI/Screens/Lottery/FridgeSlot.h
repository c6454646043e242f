#pragma once
// One slot of the lottery card: its item under a scratch cover, and the reveal
// once the prize is claimed. A losing slot fades in its shade; a winning slot
// fades in its glow, grows its item and flies it to the middle of the card.
// Input is locked and the window cannot close while a fade or a flight runs.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class Item;
class ItemCountView;
class LotteryScreen;
class MaskDrawer;

class FridgeSlot : public engine::Component {
public:
    engine::GameObject* fridgeShadow = nullptr;
    engine::GameObject* fridgeWin = nullptr;
    engine::GameObject* fridgeMask = nullptr;
    engine::GameObject* fridgeItem = nullptr;
    engine::Handle<ItemCountView> itemCountView;
    // The flying picture's own view: the slot keeps showing its item after the flight.
    engine::Handle<ItemCountView> fridgeItemView;
    engine::Handle<MaskDrawer> maskDrawer;

    float animationTime = 1;
    float itemScaleMax = 1.2f;
    float moveAnimTime = 0.5f;

    // Raised when the slot's reveal ends.
    engine::Event<> onAnimFinish;

    const std::shared_ptr<Item>& GetItem() const { return _item; }
    // -1 for an empty cell.
    int ItemId() const;
    void SetItem(std::shared_ptr<Item> item);
    MaskDrawer* GetMaskDrawer() const { return maskDrawer.Get(); }

    void PlayWinAnim();
    void PlayShadowAnim();
    bool IsRevealing() const { return _phase != Phase::Idle; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Phase { Idle, Fade, Grow, Fly };

    void StartReveal(bool win);
    void Fade(float step);
    void Grow(float step);
    void Fly(float step);
    void Finish();
    void AllowClose(bool allowed) const;

    std::shared_ptr<Item> _item;
    engine::Handle<engine::Image> fridgeShadowImg;
    engine::Handle<engine::Image> fridgeWinImg;
    engine::Handle<engine::Image> _overlay;
    // The overlays' colours stand for their pictures: the template's alpha is
    // the picture's own opacity, which the fade reaches at its end.
    float _shadowArtAlpha = 1;
    float _winArtAlpha = 1;
    float _overlayArtAlpha = 1;
    // How far the running fade has come, from 0 to 1.
    float _fadeAlpha = 0;
    Phase _phase = Phase::Idle;
    bool _win = false;
    engine::Handle<LotteryScreen> _screen;
    engine::Handle<engine::GameObject> _itemParent;
};
