/*
 * Plays the reveal of one lottery slot as a small state machine stepped by Update. A reveal fades
 * in an overlay; a losing slot ends there, while a winning one goes on to enlarge its item and fly
 * it to the middle of the card's block. Each stage takes a named lock and forbids closing the
 * lottery screen, and gives both back when it ends. Finish then reports through onAnimFinish, so
 * whoever started the reveal should wait for that event.
 */
#include "UI/Screens/Lottery/FridgeSlot.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Lottery/LotteryScreen.h"
#include "UI/Screens/Lottery/MaskDrawer.h"
#include "Core/Locker.h"

#include "engine/core/Color.h"
#include "engine/core/Time.h"
#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view FADE_LOCK = "FridgeSlot1";
constexpr std::string_view FLIGHT_LOCK = "FridgeSlot2";
constexpr float ARRIVED = 0.00001f;
// The windows' canvas is laid out in pixels; the flight speed is given in the
// main camera's world units, as many pixels as one unit covers on screen.
constexpr float PIXELS_PER_UNIT_WITHOUT_CAMERA = 100;

float PixelsPerWorldUnit()
{
    const engine::Camera* camera = engine::Camera::Main();
    const float height = static_cast<float>(engine::Screen::Height());
    // An orthographic size is half the visible height, hence the doubling: a screen 1080 pixels
    // high with size 5 gives 108 pixels a unit.
    return camera != nullptr && camera->OrthographicSize() > 0 && height > 0 ? height / (2 * camera->OrthographicSize())
                                                                             : PIXELS_PER_UNIT_WITHOUT_CAMERA;
}

engine::Image* ImageOf(engine::GameObject* object) { return object != nullptr ? object->GetComponent<engine::Image>() : nullptr; }

float AlphaOf(const engine::Image* image) { return image != nullptr ? image->GetColor().a : 1; }

// The overlays have no art of their own: their colour stands for their picture, so only the alpha fades.
void SetAlpha(engine::Image* image, float alpha)
{
    if (image != nullptr) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace

void FridgeSlot::Awake()
{
    fridgeShadowImg = ImageOf(fridgeShadow);
    fridgeWinImg = ImageOf(fridgeWin);
    // The alphas set in the layout have to be read before the overlays are made transparent below,
    // since they are what the fade rises to.
    _shadowArtAlpha = AlphaOf(fridgeShadowImg.Get());
    _winArtAlpha = AlphaOf(fridgeWinImg.Get());
    SetAlpha(fridgeShadowImg.Get(), 0);
    SetAlpha(fridgeWinImg.Get(), 0);
}

int FridgeSlot::ItemId() const { return _item != nullptr ? _item->Id : -1; }

void FridgeSlot::SetItem(std::shared_ptr<Item> item)
{
    _item = std::move(item);
    for (ItemCountView* view : {itemCountView.Get(), fridgeItemView.Get()}) {
        if (view != nullptr) {
            view->SetItem(_item).Done();
        }
    }
}

void FridgeSlot::PlayWinAnim() { StartReveal(true); }

void FridgeSlot::PlayShadowAnim() { StartReveal(false); }

// Sets everything up before the phase becomes Fade, so Update does not step a half-prepared
// reveal. The lock taken here is released at the end of Fade.
void FridgeSlot::StartReveal(bool win)
{
    _phase = Phase::Idle;
    _win = win;
    _screen = GetGameObject().GetComponentInParent<LotteryScreen>();
    if (fridgeMask != nullptr) {
        fridgeMask->SetActive(false);
    }
    engine::GameObject* overlay = win ? fridgeWin : fridgeShadow;
    if (overlay != nullptr) {
        overlay->SetActive(true);
    }
    AllowClose(false);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(FADE_LOCK);
    }
    _overlay = win ? fridgeWinImg : fridgeShadowImg;
    _overlayArtAlpha = win ? _winArtAlpha : _shadowArtAlpha;
    _fadeAlpha = 0;
    SetAlpha(_overlay.Get(), 0);
    _phase = Phase::Fade;
}

void FridgeSlot::Update()
{
    const float step = engine::Time::DeltaTime();
    switch (_phase) {
    case Phase::Fade:
        Fade(step);
        break;
    case Phase::Grow:
        Grow(step);
        break;
    case Phase::Fly:
        Fly(step);
        break;
    case Phase::Idle:
        break;
    }
}

void FridgeSlot::Fade(float step)
{
    engine::Image* image = _overlay.Get();
    // Progress runs from 0 to 1 over animationTime and is separate from the shown alpha: halfway,
    // an overlay whose own alpha is 0.6 shows 0.3. Without an image it jumps to 1 and the fade
    // ends in this frame.
    _fadeAlpha = image != nullptr ? _fadeAlpha + step / animationTime : 1;
    SetAlpha(image, std::min(_fadeAlpha, 1.0f) * _overlayArtAlpha);
    if (_fadeAlpha < 1) {
        return;
    }
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(FADE_LOCK);
    }
    AllowClose(true);
    // Only a winning slot with an item flies; it takes the second lock and forbids closing again.
    if (!_win || fridgeItem == nullptr) {
        Finish();
        return;
    }
    AllowClose(false);
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(FLIGHT_LOCK);
    }
    fridgeItem->GetTransform().SetLocalScale({1, 1, 1});
    _phase = Phase::Grow;
}

void FridgeSlot::Grow(float step)
{
    engine::Transform& item = fridgeItem->GetTransform();
    // The rate covers the way from 1 to itemScaleMax in animationTime: with a maximum of 1.5 and
    // 0.5 s, a frame of 0.1 s adds 0.1. It relies on Fade having reset the scale to 1.
    const float scale = item.LocalScale().x + step / animationTime * (itemScaleMax - 1);
    item.SetLocalScale({scale, scale, scale});
    if (scale < itemScaleMax) {
        return;
    }
    // The card's block is the parent of the slots' container: the item flies above every slot.
    engine::GameObject* container = GetGameObject().Parent();
    engine::GameObject* block = container != nullptr ? container->Parent() : nullptr;
    // Remembered before the item moves to the block, so Fly can put it back.
    _itemParent = fridgeItem->Parent();
    if (block != nullptr) {
        fridgeItem->SetParent(block, true);
    }
    _phase = Phase::Fly;
}

void FridgeSlot::Fly(float step)
{
    engine::GameObject* block = fridgeItem->Parent();
    engine::Transform& item = fridgeItem->GetTransform();
    const engine::Vector3 target = block != nullptr ? block->GetTransform().Position() : item.Position();
    const engine::Vector3 offset = target - item.Position();
    const float distance = offset.Magnitude();
    // moveAnimTime works as seconds for each world unit, not for the whole flight: a frame of 0.02
    // s at 0.1 and 108 pixels a unit reaches 21.6 pixels. A longer way therefore takes longer.
    const float reach = step / moveAnimTime * PixelsPerWorldUnit();
    // The last step lands on the target itself, which also keeps a zero distance out of the
    // division.
    item.SetPosition(distance <= reach ? target : item.Position() + offset * (reach / distance));
    if ((target - item.Position()).Magnitude() >= ARRIVED) {
        return;
    }
    if (engine::GameObject* parent = _itemParent.Get()) {
        fridgeItem->SetParent(parent, true);
    }
    fridgeItem->SetActive(false);
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(FLIGHT_LOCK);
    }
    AllowClose(true);
    Finish();
}

void FridgeSlot::Finish()
{
    // The phase is reset before the event, so a listener that starts a new reveal on this slot
    // does not have it overwritten.
    _phase = Phase::Idle;
    onAnimFinish.Invoke();
}

void FridgeSlot::AllowClose(bool allowed) const
{
    if (LotteryScreen* screen = _screen.Get()) {
        screen->CanClose.SetValue(allowed);
    }
}
