/*
 * Turns presses and drags on a boost button into calls on the forest game's controller.
 * OnBeginDrag stores the starting point, OnDrag starts the boost once the pointer has gone far
 * enough and from then on passes the movement to the mouse controller, and OnEndDrag finishes the
 * gesture and resets its state. Drags too short to start a boost end as clicks, and a click buys
 * only when the game can be played and no usable boost is held. The lock stops clicks and drags
 * but not the resetting.
 */
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/IForestGameWindow.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace {

// The short "selected" punch: up and back once.
void Punch(engine::Component& owner)
{
    // Grows to 1.15 in 0.1 seconds and returns in another 0.1. The lambdas keep a reference to the
    // transform, so the tween is linked to the object's life and must not outlast it.
    engine::Transform& transform = owner.GetTransform();
    engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 scale) { transform.SetLocalScale(scale); }, engine::Vector3{1.15f, 1.15f, 1}, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(owner.GetGameObject().LifeToken());
}

} // namespace

void ForestBoostOnPanel::Init(int index, std::shared_ptr<Item> boostItem, ::ForestGame* game)
{
    _index = index;
    _item = std::move(boostItem);
    _game = game;
    // Init may run again on the same button; without this, each click or drop would be handled
    // twice.
    _subscriptions.Clear();
    if (btnBuy != nullptr) {
        _subscriptions.Add(btnBuy->onClick().Subscribe([this](engine::Unit) { Click(); }));
    }
    if (image != nullptr) {
        engine::Handle<engine::Image> picture(image);
        const std::shared_ptr<Item> item = _item;
        // Files are numbered from 1, so index 0 asks for "forest_boost_1". When that yields no
        // sprite, the item's own picture is loaded instead.
        IconPlacer::LoadFromAssets(image, ForestMainWindow::IMAGE_PATH() + "forest_boost_" + std::to_string(index + 1), true, false)
            .Done([picture, item](const std::optional<engine::Sprite>& sprite) {
                if (!sprite && picture.Get() != nullptr && item != nullptr) {
                    IconPlacer::LoadItemImage(picture.Get(), *item).Done();
                }
            });
    }
    SetupHint();
    OnUpdate();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        // A finished drop of this boost's item only punches the button here; the count changes
        // when OnUpdate runs.
        _subscriptions.Add(Game::User->Items->OnDropFinishEvent.Subscribe([this](const ItemCount& dropped) {
            if (_item != nullptr && dropped.ItemId == _item->Id) {
                Punch(*this);
            }
        }));
    }
}

// Holding the button tells what the boost is; a drag that starts the boost closes it.
void ForestBoostOnPanel::SetupHint()
{
    if (_item == nullptr) {
        return;
    }
    // The hint's callback keeps its own shared pointer, so it does not depend on the panel's _item
    // later.
    const std::shared_ptr<Item> item = _item;
    HintDisplayMouseDown& display = HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
        GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint");
    display.SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(0.8f, 0.6f)
        .SetDelayAppear(true)
        .SetDelayHide(false);
    _hint = &display;
}

void ForestBoostOnPanel::EnableHint(bool enabled)
{
    if (HintDisplayMouseDown* hint = _hint.Get()) {
        // Switched off in both directions: disabling closes a hint that is open, and enabling does
        // not bring an old one back.
        hint->ShowHint.SetValue(false);
        hint->SetEnabled(enabled);
    }
}

void ForestBoostOnPanel::OnUpdate()
{
    // Without a user, items or a boost the count is 0. The count and the buy button exclude each
    // other: 3 held shows "x3" and no button, 0 held shows only the button.
    const int held = Game::User != nullptr && Game::User->Items != nullptr && _item != nullptr
        ? Game::User->Items->GetCount(_item->Id, false, Areas::FARM)
        : 0;
    if (countText != nullptr) {
        countText->SetText("x" + std::to_string(held));
        countText->GetGameObject().SetActive(held > 0);
    }
    if (btnBuy != nullptr) {
        btnBuy->GetGameObject().SetActive(held < 1);
    }
}

bool ForestBoostOnPanel::CanUse() const
{
    return Game::User != nullptr && Game::User->Items != nullptr && _item != nullptr
        && Game::User->Items->GetCount(_item->Id, true, Areas::FARM) > 0;
}

// A true result also proves that _game is not null, which OnDrag relies on when it reads the
// controller.
bool ForestBoostOnPanel::CanPlay() const { return _game != nullptr && _game->Win != nullptr && _game->Win->IsCanPlay(); }

void ForestBoostOnPanel::OnStartUse(engine::PointerEventData& eventData)
{
    if (_game != nullptr && _game->Controller != nullptr) {
        _game->Controller->OnBoostStartUse(_item, eventData, true);
    }
}

void ForestBoostOnPanel::OnBoostCancelUse()
{
    if (_game != nullptr && _game->Controller != nullptr) {
        _game->Controller->OnBoostCancelUse(_item);
    }
}

void ForestBoostOnPanel::OnBuy()
{
    if (_game != nullptr && _game->Controller != nullptr) {
        _game->Controller->OnBoostBuy(_item, _isDragging);
    }
}

void ForestBoostOnPanel::OnBeginDrag(engine::PointerEventData& eventData) { startPoint = eventData.Position; }

void ForestBoostOnPanel::OnDrag(engine::PointerEventData& eventData)
{
    if (_isLocked) {
        return;
    }
    // Once a boost is under way, movement goes to the board's mouse controller and the starting
    // distance no longer matters.
    if (_isDragging && CanUse() && CanPlay()) {
        if (_game->Controller != nullptr && _game->Controller->MouseController != nullptr) {
            _game->Controller->MouseController->OnTouch(eventData);
        }
        return;
    }
    // Only movement to the right counts: from x 100, 150 is not yet enough but 151 starts the
    // boost. Vertical movement is ignored, and a leftward drag gives a negative difference.
    if (!_isDragging && startPoint && eventData.Position.x - startPoint->x > DELTA_X_TO_STAGE && CanUse() && CanPlay()) {
        // Set before the controller is called, so IsDragging already answers true while it handles
        // the start.
        _isDragging = true;
        OnStartUse(eventData);
        EnableHint(false);
    }
}

void ForestBoostOnPanel::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!_isLocked) {
        // The drag never became a boost, so it is treated as a click, which may lead to a
        // purchase.
        if (!_isDragging) {
            Click();
        }
        if (_game != nullptr && _game->Controller != nullptr && _game->Controller->MouseController != nullptr) {
            _game->Controller->MouseController->OnEndTouch(eventData);
        }
    }
    // Reset even when locked, so a lock set in mid-drag leaves no half-finished gesture for the
    // next press.
    _isDragging = false;
    startPoint.reset();
    EnableHint(true);
}

void ForestBoostOnPanel::OnPointerClick(engine::PointerEventData&)
{
    // A release after a drag is the end of the drag, not a click.
    if (!startPoint) {
        Click();
    }
}

void ForestBoostOnPanel::Click()
{
    if (_isLocked) {
        return;
    }
    Punch(*this);
    // With a usable boost in hand a click only punches the button; using the boost takes a drag.
    if (CanPlay() && !CanUse()) {
        OnBuy();
    }
}

// Both subscriptions capture this panel, so they must end before it does.
void ForestBoostOnPanel::Free() { _subscriptions.Clear(); }

void ForestBoostOnPanel::OnDestroy() { Free(); }
