/*
 * Turns touches into cell clicks, boost previews and boost uses. Starting a boost stores it and,
 * when it is dragged, creates a cursor that OnTouch moves along while the cells it would affect
 * are enlarged. On release OnEndTouch either tries the current boost on the cell under the point
 * or, with no boost chosen, passes a plain click to the controller. currentBoost, _isDragging and
 * blinkObjects hold the state between touches, and OnBoostCancelUse resets the three together with
 * the cursor.
 */
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameMouseController.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/CombinationBuilder.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Vector2 CURSOR_SIZE{180, 180};

ForestGameFieldView* FieldViewOf(const ForestGameController* controller)
{
    // A missing link anywhere in the chain gives null. The constructor reads this once, so the
    // game's view has to be in place before the mouse controller is created.
    const ForestGame* game = controller != nullptr ? controller->ForestGame : nullptr;
    return game != nullptr && game->View != nullptr ? game->View->gameFieldView : nullptr;
}

} // namespace

ForestGameMouseController::ForestGameMouseController(ForestGameController* controller)
    : _controller(controller), _fieldView(FieldViewOf(controller))
{
}

ForestGameMouseController::~ForestGameMouseController()
{
    // The cursor sits on the HUD layer or on no parent, not under the board, so it is destroyed
    // here by hand.
    if (engine::GameObject* shown = cursor.Get()) {
        engine::Object::Destroy(shown);
    }
    for (auto& [view, tween] : _tweens) {
        tween.Kill();
    }
}

engine::Vector3 ForestGameMouseController::ToWorld(const engine::PointerEventData& touch)
{
    // The board lies on the overlay canvas, where a screen point is the world
    // point; a canvas drawn by a camera converts through that camera.
    const engine::Camera* camera = touch.PressEventCamera.Get();
    const engine::Vector2 screen = touch.Position;
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

void ForestGameMouseController::OnBoostStartUse(
    const std::shared_ptr<Item>& item, const engine::PointerEventData& touch, bool isDragging)
{
    // Remembered before the cancel below clears it. Choosing a boost with the same Id again leaves
    // none chosen, so a second tap switches the boost off.
    const std::shared_ptr<Item> was = currentBoost;
    OnBoostCancelUse();
    const bool same = was != nullptr && item != nullptr && was->Id == item->Id;
    if (!same) {
        currentBoost = item;
    }
    // Set after the cancel, which resets the flag, and before ShowBoostCursor, which reads it.
    _isDragging = isDragging;
    ShowBoostCursor(touch);
}

void ForestGameMouseController::UnblinkAll()
{
    if (blinkObjects) {
        for (ForestFieldCellView* view : *blinkObjects) {
            UnblinkObject(view);
        }
    }
    // An absent list means nothing is highlighted. OnTouch checks for that before it starts
    // another unblink.
    blinkObjects.reset();
}

void ForestGameMouseController::OnBoostCancelUse()
{
    currentBoost = nullptr;
    UnblinkAll();
    if (engine::GameObject* shown = cursor.Get()) {
        engine::Object::Destroy(shown);
    }
    cursor = {};
    _isDragging = false;
}

void ForestGameMouseController::ShowBoostCursor(const engine::PointerEventData& touch)
{
    // Only a dragged boost gets a cursor; one chosen by a tap waits for a tap on a cell.
    if (currentBoost == nullptr || !_isDragging) {
        return;
    }
    engine::GameObject* layer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
    engine::GameObject& object = engine::GameObject::Create("ForestCursor", layer);
    auto& rect = engine::RectTransform::Ensure(object);
    object.GetTransform().SetLocalScale({1, 1, 1});
    object.GetTransform().SetPosition(ToWorld(touch));
    rect.SetSizeDelta(CURSOR_SIZE);
    auto& image = object.AddComponent<engine::Image>();
    // The image lies right under the pointer and would otherwise catch the events meant for the
    // board.
    image.SetRaycastTarget(false);
    cursor = engine::Handle<engine::GameObject>(&object);
    const IForestGameData* data = _controller != nullptr && _controller->ForestGame != nullptr
        ? _controller->ForestGame->CurrentForest
        : nullptr;
    const int position = CombinationBuilder::BoostNumber(data, currentBoost);
    const std::string path = ForestMainWindow::IMAGE_PATH() + "forest_boost_" + std::to_string(position);
    // Loading may end after the cursor is destroyed or the boost is cleared, so the callback holds
    // a handle and its own copy of the item. If the numbered picture is not found, the item's own
    // icon is used instead.
    engine::Handle<engine::Image> handle(&image);
    const std::shared_ptr<Item> boost = currentBoost;
    IconPlacer::LoadFromAssets(&image, path, true, false).Done([handle, boost](const std::optional<engine::Sprite>& sprite) {
        engine::Image* shown = handle.Get();
        if (!sprite && shown != nullptr && boost != nullptr) {
            IconPlacer::LoadItemImage(shown, *boost).Done();
        }
    });
}

void ForestGameMouseController::OnTouch(const engine::PointerEventData& touch)
{
    if (engine::GameObject* shown = cursor.Get()) {
        // Only x and y follow the pointer; the depth stays as it was.
        const float z = shown->GetTransform().Position().z;
        const engine::Vector3 at = ToWorld(touch);
        shown->GetTransform().SetPosition({at.x, at.y, z});
    }
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    if (view != nullptr) {
        const auto& rect = engine::RectTransform::Ensure(view->GetGameObject());
        const engine::Vector3 local = view->GetTransform().InverseTransformPoint(ToWorld(touch));
        const engine::Rect area = rect.LocalRect();
        // The left and lower borders count as inside, the right and upper ones do not.
        const bool inside = local.x >= area.x && local.x < area.x + area.width && local.y >= area.y
            && local.y < area.y + area.height;
        // Over the board a drag refreshes the preview as an unfinished touch. In the other cases
        // control falls through, and the highlight of a chosen boost is removed.
        if (inside && _isDragging) {
            if (currentBoost != nullptr) {
                OnBoostTouch(touch, false);
            }
            return;
        }
    }
    if (blinkObjects && currentBoost != nullptr) {
        UnblinkAll();
    }
}

void ForestGameMouseController::OnBoostTouch(const engine::PointerEventData& touch, bool isTouchEnd)
{
    // True means the boost was handed to the controller, so the choice, highlight and cursor can
    // go.
    if (currentBoost != nullptr && OnBoostSimpleTouch(touch, isTouchEnd)) {
        OnBoostCancelUse();
    }
}

bool ForestGameMouseController::OnBoostSimpleTouch(const engine::PointerEventData& touch, bool isTouchEnd)
{
    const engine::Vector3 world = ToWorld(touch);
    // A copy of its own keeps the item alive even if currentBoost is cleared during the calls
    // below.
    const std::shared_ptr<Item> boost = currentBoost;
    if (CanClickOnPoint(world.x, world.y)) {
        ForestFieldCellView* cell = GetCell(world.x, world.y, world.z);
        if (cell == nullptr || cell->IsBlocked) {
            UnblinkAll();
        } else if (cell->CanUseBoost(boost, isTouchEnd)) {
            if (touch.PointerEnter.Get() != nullptr || touch.Dragging || _isDragging) {
                // Must run before the release check, which reads the list it fills. A boost that
                // affects no cell leaves that list empty and is not used on release.
                ApplyBlink(cell);
            }
            if (isTouchEnd) {
                if (blinkObjects && !blinkObjects->empty() && _controller != nullptr
                    && !_controller->IsAlreadyBoostUse()) {
                    _controller->OnBoostUsed(boost, cell);
                    return true;
                }
                // A dragged boost that could not be used is dropped on release, while one chosen
                // by a tap stays chosen for another try.
                if (_isDragging) {
                    OnBoostCancelUse();
                }
                return false;
            }
        } else {
            UnblinkAll();
        }
    }
    // Reached when the release hit no usable cell: a point left of the edge, a missing or blocked
    // cell, or one that refuses the boost.
    if (isTouchEnd && _isDragging) {
        OnBoostCancelUse();
    }
    return false;
}

void ForestGameMouseController::OnEndTouch(const engine::PointerEventData& touch)
{
    // A chosen boost takes the whole release, so the same touch does not also count as a cell
    // click.
    if (currentBoost != nullptr) {
        OnBoostTouch(touch, true);
        return;
    }
    const engine::Vector3 world = ToWorld(touch);
    ForestFieldCellView* cell = CanClickOnPoint(world.x, world.y) ? GetCell(world.x, world.y, world.z) : nullptr;
    if (cell == nullptr) {
        return;
    }
    if (!cell->IsBlocked) {
        const ForestFieldCell* model = cell->FieldCell;
        // The text appears unless the cell has a model that is empty, is not a chest and can be
        // used. The click below is sent in either case.
        if (model == nullptr || !model->IsEmpty() || model->IsChest() || !const_cast<ForestFieldCell*>(model)->IsCanUse()) {
            engine::GameObject* layer = Game::HUD ? Game::HUD->hudTopLayer.Get() : nullptr;
            if (layer != nullptr) {
                Utils::ShowFloatingText(layer->GetTransform(), Game::Localize("forest_anim_tutor_desc"), world);
            }
        }
        if (!_isDragging && _controller != nullptr) {
            _controller->OnCellClick(cell);
        }
    }
    _isDragging = false;
}

bool ForestGameMouseController::CanClickOnPoint(float x, float) const
{
    const ForestGameView* view = _fieldView != nullptr ? _fieldView->GameView : nullptr;
    // This is the same edge at which OnUpdate recycles columns. The height is not checked here;
    // GetCell deals with it.
    return view != nullptr && x > view->NullGlobalPoint().x;
}

ForestFieldCellView* ForestGameMouseController::GetCell(float x, float y, float z) const
{
    if (_fieldView == nullptr) {
        return nullptr;
    }
    const engine::Vector3 local = _fieldView->GetTransform().InverseTransformPoint({x, y, z});
    const float height = static_cast<float>(ForestFieldCellView::HEIGHT);
    // Rows count downwards from local y = 0. Half a height below it gives row 0 and one and a half
    // give row 1. A point above the board gives a negative row, which the lookup turns into null,
    // while a point below the last row counts as row 4.
    const int row = std::min(static_cast<int>(-std::floor((local.y + height) / height)), ForestGameFieldView::NUM_ROWS - 1);
    // Recycled columns keep moving right on the layer while the list starts again at 0. With 2
    // columns recycled, a point 5.4 widths in is list column 3.
    const int column = static_cast<int>(std::floor(local.x / static_cast<float>(ForestFieldCellView::WIDTH)))
        - _fieldView->TotalShiftedColumnsCount;
    return _fieldView->GetCellByColRow(column, row);
}

void ForestGameMouseController::ApplyBlink(ForestFieldCellView* cell)
{
    if (cell == nullptr) {
        return;
    }
    // The list must exist before the loop below reads it, even on the first preview.
    if (!blinkObjects) {
        blinkObjects.emplace();
    }
    const IForestGameData* data = _controller != nullptr && _controller->ForestGame != nullptr
        ? _controller->ForestGame->CurrentForest
        : nullptr;
    std::vector<ForestFieldCellView*> affected;
    // Number 0 leaves the set empty, so the old highlight is cleared and no new one appears.
    if (CombinationBuilder::BoostNumber(data, currentBoost) != 0 && _fieldView != nullptr) {
        affected = CombinationBuilder::GetAffectedByCombination(cell, *_fieldView, currentBoost, true);
    }
    // The old set shrinks before the new one grows. A cell in both gets its shrinking tween
    // replaced by a growing one; in the opposite order it would end up at normal size.
    for (ForestFieldCellView* view : *blinkObjects) {
        UnblinkObject(view);
    }
    blinkObjects = affected;
    for (ForestFieldCellView* view : *blinkObjects) {
        BlinkObject(view);
    }
}

void ForestGameMouseController::BlinkObject(ForestFieldCellView* cellView)
{
    if (cellView == nullptr) {
        return;
    }
    // One tween per view: the running one is stopped first so that two do not write the same
    // scale.
    _tweens[cellView].Kill();
    engine::Transform& transform = cellView->GetTransform();
    // Grows from the current scale, so a half-finished change continues without a jump. The tween
    // uses a reference to the transform and is therefore linked to the life of its object.
    engine::Tween tween = engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 scale) { transform.SetLocalScale(scale); }, engine::Vector3{1.2f, 1.2f, 1.2f}, 0.8f)
                              .SetLink(cellView->GetGameObject().LifeToken());
    _tweens[cellView] = tween;
}

void ForestGameMouseController::UnblinkObject(ForestFieldCellView* cellView, bool)
{
    if (cellView == nullptr) {
        return;
    }
    _tweens[cellView].Kill();
    engine::Transform& transform = cellView->GetTransform();
    // Returns to normal size in 0.5 seconds, quicker than the 0.8 seconds of growing. The tween is
    // stored under the same view, so a new blink or the destructor can stop it.
    _tweens[cellView] = engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 scale) { transform.SetLocalScale(scale); }, engine::Vector3{1, 1, 1}, 0.5f)
                            .SetLink(cellView->GetGameObject().LifeToken());
}
